; The Zorvex installer: makensis -DVERSION=1.0.0 -DSTAGE=DIR -DICON=FILE.ico -DSIZE_KB=N -DOUTFILE=FILE zorvex.nsi
; STAGE holds the game as it is installed (the zip's contents and the launcher).
; A 64-bit installer for the 64-bit game (it also runs where no 32-bit Windows layer is).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvex"

Name "Zorvex"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Zorvex"
Icon "${ICON}"
UninstallIcon "${ICON}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Zorvex"
VIAddVersionKey "FileDescription" "Zorvex setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 the Zorvex developers"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Zorvex"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\Zorvex.lnk" "$INSTDIR\zorvex-launcher.exe" "" "$INSTDIR\zorvex.exe" 0
    SetRegView 64
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Zorvex"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Zorvex team"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorvex.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\Zorvex.lnk"
    ; Only what was installed: the folder may have been chosen with more in it.
    Delete "$INSTDIR\zorvex.exe"
    Delete "$INSTDIR\zorvex-replay.exe"
    Delete "$INSTDIR\zorvex-launcher.exe"
    Delete "$INSTDIR\SDL2.dll"
    Delete "$INSTDIR\zorvex.p*"
    Delete "$INSTDIR\README.txt"
    RMDir /r "$INSTDIR\fonts"
    RMDir /r "$INSTDIR\licences"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    SetRegView 64
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ; The player's folder keeps only the high scores: the table's lock goes, and
    ; so do the data files an older launcher copied there. The folder goes too
    ; when nothing is left in it. A saved settings file stays in %APPDATA%.
    SetShellVarContext current
    Delete "$LOCALAPPDATA\Zorvex\Zorvex.ten.lock"
    Delete "$LOCALAPPDATA\Zorvex\zorvex.p*"
    RMDir "$LOCALAPPDATA\Zorvex"
SectionEnd

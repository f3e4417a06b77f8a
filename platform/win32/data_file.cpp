#include <windows.h>

#include "platform/data_file.h"
#include "platform/win32/text.h"

namespace {
// Closes the handle on every way out.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE handle() const { return handle_; }

private:
    HANDLE handle_;
};

// The fault with the reason of the system's last error kept for DescribeDataFileFault.
DataFileFault Failed(DataFileFault fault) {
    dataFileFailure = NearestErrno(GetLastError());
    return fault;
}

DataFileFault ReadOpenFile(HANDLE file, std::size_t maxSize, std::vector<uint8_t>& bytes) {
    // A console, a pipe or a device such as NUL opens like a file; only a disk file is read.
    if (GetFileType(file) != FILE_TYPE_DISK) return DataFileNotRegular;
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) return Failed(DataFileUnreadable);
    if (size.QuadPart < 0 || static_cast<uint64_t>(size.QuadPart) > maxSize) return DataFileTooLarge;
    // The stated size only sizes the buffer: a file that grows while it is read still stops at the cap.
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    uint8_t chunk[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) return Failed(DataFileUnreadable);
        if (got == 0) return DataFileReadOk;
        if (got > maxSize - bytes.size()) return DataFileTooLarge;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}
}   // namespace

DataFileFault ReadDataFile(const char* path, std::size_t maxSize, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const std::wstring widePath = WideText(path);
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return DataFileNotRegular;
    const FileHandle file(CreateFileW(widePath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.handle() == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return Failed(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? DataFileMissing
                                                                                     : DataFileUnopenable);
    }
    const DataFileFault fault = ReadOpenFile(file.handle(), maxSize, bytes);
    if (fault != DataFileReadOk) {
        bytes.clear();
        bytes.shrink_to_fit();
    }
    return fault;
}

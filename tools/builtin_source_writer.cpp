/*
 * Generates C++ text in which each picture's bitmap becomes a byte array, followed by a table of
 * id, array and size, and the number of entries.
 */
#include "tools/builtin_source_writer.h"

#include "tools/bitmap_writer.h"

std::string BuiltinSource(const std::vector<NumberedPicture>& pictures) {
    std::string out =
        "// Written by zorvex-assets: the pictures built into the game.\n"
        "#include \"tools/builtin_picture_table.h\"\n\nnamespace {\n";
    std::string table;
    // Arrays are named after the ids, so two pictures with the same id would define one name
    // twice.
    for (const NumberedPicture& p : pictures) {
        std::vector<uint8_t> bytes = BitmapBytes(p.picture);
        std::string name = "Picture" + std::to_string(p.id);
        out += "const unsigned char " + name + "[] = {";
        for (size_t i = 0; i < bytes.size(); ++i) out += (i % 24 ? "" : "\n    ") + std::to_string(bytes[i]) + ",";
        out += "\n};\n";
        table += "    {" + std::to_string(p.id) + ", " + name + ", sizeof " + name + "},\n";
    }
    out += "}  // namespace\n\nconst BuiltinPicture BuiltinPictureTable[] = {\n" + table + "};\n";
    out += "const int BuiltinPictureCount = " + std::to_string(pictures.size()) + ";\n";
    return out;
}

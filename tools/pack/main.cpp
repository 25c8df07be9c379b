/*
 * Parses three required arguments, packs the folder in memory, writes the result and prints its
 * hash with the final path, in that order, so a hash appears only once the write has returned
 * without throwing.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/crypto/Cipher.h"
#include "core/util/FileUtils.h"
#include "framework/content/BundleFormat.h"
#include "platform/storage/Files.h"

using namespace volleyn;

int main(int argc, char** argv) try {
    std::string name;
    std::string folder;
    std::string out;
    CLI::App app("Packs a folder into a content bundle, and prints the MD5 for the server's configuration.");
    app.add_option("NAME", name, "The bundle's name; the file opens under no other")->required();
    app.add_option("FOLDER", folder, "The files to pack")->required();
    app.add_option("OUT", out, "The file to write, or an existing folder for it")->required();
    CLI11_PARSE(app, argc, argv);

    // Changes `out` itself, so that the write and the printed line both use the path within the
    // folder.
    if (FileUtils::IsFolder(out)) out = FileUtils::CombinePath(out, BundleFormat::FileName(name));
    const Bytes bundle = BundleFormat::Pack(name, folder);
    WriteFileAtomically(out, bundle);
    fmt::print("{}  {}\n", Cipher::HashMD5(bundle), out);
} catch (const std::exception& error) {
    fmt::print(stderr, "volleyn-pack: {}\n", error.what());
    return 1;
}

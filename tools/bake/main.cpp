/*
 * Bakes a folder of sources into a store, a contact sheet, or both in one go. Run reads the
 * sources once and builds a single library from them, which both outputs then draw on. A failure
 * anywhere travels as an exception to main, which prints it and returns 1.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "bake/pixels/export.h"
#include "bake/pixels/library.h"
#include "bake/sound/synth.h"
#include "bake/store/store.h"

namespace qv::bake {
namespace {

void BakeSound(const Source& source, Store& store) {
    const std::string path = std::filesystem::path(source.path).replace_extension(".wav");
    try {
        // The extension changes to .wav but the folder stays, so sfx/hit.sound is stored as
        // sfx/hit.wav.
        store.Write(path, EncodeWav(Synthesise(ParseSoundRecipe(source.text))));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", source.path, error.what()));
    }
}

void BakeAll(const std::vector<Source>& sources, Library& library, const std::string& folder) {
    Store store(folder);
    ExportSprites(library, store);
    for (const Source& source : sources) {
        if (source.path.ends_with(".pix") || source.path.ends_with(".md")) continue;
        if (source.path.ends_with(".sound"))
            BakeSound(source, store);
        else
            store.Write(source.path, source.text);
    }
    // Comes after every write; an exception in an earlier step leaves the function before this
    // runs.
    store.RemoveStale();
}

int Run(int argc, char** argv) {
    std::string from = QV_ASSET_SOURCES;
    std::string out;
    std::vector<std::string> sheet;
    int sheetScale = 3;
    CLI::App app("Bakes the asset sources into the files that the game loads.");
    app.add_option("--from", from, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--out", out, "The resource store to fill");
    app.add_option("--sheet", sheet, "PREFIX[,PREFIX...] FILE.png: draw those sprites on a contact sheet")->expected(2);
    app.add_option("--scale", sheetScale, "Pixels to a texel on the contact sheet")->check(CLI::Range(1, 16));
    // On bad arguments or --help this macro returns from Run with an exit code, so nothing is read
    // or written.
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && sheet.empty()) throw std::invalid_argument("give --out or --sheet");

    const std::vector<Source> sources = ReadSources(from);
    Library library(sources);
    if (!out.empty()) BakeAll(sources, library, out);
    if (!sheet.empty()) {
        // expected(2) ensures that a sheet that isn't empty has both entries. Given "a,b out.png",
        // the prefixes are a and b.
        const Picture picture = ContactSheet(library, CLI::detail::split(sheet[0], ','), sheetScale);
        WriteFile(sheet[1], EncodePng(picture));
    }
    return 0;
}

}  // namespace
}  // namespace qv::bake

int main(int argc, char** argv) {
    try {
        return qv::bake::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}

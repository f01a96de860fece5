// One libFuzzer target for each reader of outside input; FUZZ_READER names the function.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "app/settings.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/picture_decoder.h"
#include "engine/text/markup.h"
#include "foundation/data/csv_manager.h"
#include "platform/startup_error.h"
#include "platform/storage/image_check.h"
#include "services/games/cloud_record.h"
#include "services/sdk/promotion_list.h"

namespace qv::fuzz {

void csv(std::string_view input) {
    if (CsvManager::Parse(input).size() + 1 != CsvManager::SplitLines(input).size()) std::abort();
}

void rich_text(std::string_view input) {
    constexpr int kSprites = 12;
    std::vector<Symbol> symbols;
    ParseMarkup(input, kSprites, symbols);
    for (const Symbol& symbol : symbols) {
        if (symbol.sprite >= kSprites || !(symbol.size >= 0)) std::abort();
    }
}

// A refused record changes nothing, and an accepted one can be written and read again.
void cloud_record(std::string_view input) {
    const std::string before = WriteCloudRecord();
    const bool holds = ApplyCloudRecord(input) ? ApplyCloudRecord(WriteCloudRecord()) : WriteCloudRecord() == before;
    if (!holds) std::abort();
}

void promotion_list(std::string_view input) {
    QZ::ReadPromotionList(input, {.package = "own.game", .country = "KR"});
}

void settings(std::string_view input) {
    try {
        ParseSettings(input);
    } catch (const StartupError&) {
        // The way that a bad file is refused.
    }
}

// A picture decodes to the size that its header claims, or shrunk to the smaller size asked, or not at all.
void picture(std::string_view input) {
    const auto claimed = ClaimedSize(input);
    const Bitmap bitmap = DecodeBitmap(input);
    if (!bitmap.IsEmpty() && (!claimed || bitmap.size != glm::ivec2(claimed->width, claimed->height))) std::abort();
    if (!claimed) return;
    const glm::ivec2 shrunk = glm::max(glm::ivec2(claimed->width, claimed->height) / 3, 1);
    const Bitmap small = DecodePicture(input, shrunk).bitmap;
    if (!small.IsEmpty() && small.size != shrunk && small.size != glm::ivec2(claimed->width, claimed->height))
        std::abort();
    // As the worker decodes a file: the same picture, its PNG fed a piece at a time.
    static const int file = memfd_create("picture", 0);
    if (ftruncate(file, 0) != 0 || pwrite(file, input.data(), input.size(), 0) != static_cast<ssize_t>(input.size()))
        std::abort();
    const auto judge = [shrunk](std::string_view, std::uint64_t) { return PictureJudgement{shrunk, {}}; };
    const Bitmap fromFile = DecodePictureFile("/proc/self/fd/" + std::to_string(file), judge).bitmap;
    if (fromFile.size != small.size || fromFile.texels != small.texels) std::abort();
}

}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    qv::fuzz::FUZZ_READER({data, size});
    return 0;
}

/*
 * Adds two commands: one starts fetching content by name, and the other answers the manifests that
 * have arrived so far. Both share one list with the downloaders, which add to it as their
 * manifests come in.
 */
#include "driver/Driver.h"
#include "framework/content/LevelResourceDownloader.h"

namespace volleyn {
namespace {

/// Adds each manifest that it is handed to a list.
class ListingDownloader : public LevelResourceDownloader {
public:
    explicit ListingDownloader(std::shared_ptr<Answer> manifests) : manifests(std::move(manifests)) {}

private:
    void AddLevelItems(std::vector<BundleManifestItem> items) override {
        for (const BundleManifestItem& item : items) manifests->push_back({{"name", item.name}, {"files", item.files}});
    }

    std::shared_ptr<Answer> manifests;
};

}  // namespace

void AddContentCommands(Driver& driver) {
    // Starts as an array, so that the answer is an empty list and not null before anything has
    // arrived.
    const auto manifests = std::make_shared<Answer>(Answer::value_t::array);

    driver.Add("content", [manifests](Arguments& arguments, Answer&) {
        // Read first, so that a missing name throws before an object is created.
        const std::string name = arguments.Word();
        GameObject& object = GameObject::Create("LevelResourceDownloader");
        // The download must outlive a change of scene.
        object.KeepAcrossLoads();
        object.Add<ListingDownloader>(manifests).FetchServerConfig(name);
    });
    driver.Add("levels", [manifests](Arguments&, Answer& answer) { answer["manifests"] = *manifests; });
}

}  // namespace volleyn

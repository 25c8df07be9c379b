/*
 * Supplies a recycler list with numbers as test data, in two lengths so that positions can't be
 * worked out from one row size. The constructor fills the numbers and sets the two templates; the
 * adapter then picks a template by view type and writes the number on its label.
 */
#pragma once

#include <numeric>

#include "framework/recycler/GeneralAdapter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

namespace volleyn {

/// The numbers from 0 up, each on a "Row", except that every fifth is on a taller "Header".
class NumberAdapter : public RecyclerView::GeneralAdapter<int> {
public:
    // Ten numbers hold two headers, 0 and 5, so together they are 2 * 150 + 8 * 100 = 1100 long.
    static constexpr float kRowLength = 100;
    static constexpr float kHeaderLength = 150;

    explicit NumberAdapter(int count) {
        datas.resize(count);
        std::iota(datas.begin(), datas.end(), 0);
        // The order matters: GetItemViewType answers 0 for the first template and 1 for the
        // second.
        SetPrefabs(
            Prefabs{Template("Row", kRowLength, Rgb(0x3D7BFF)), Template("Header", kHeaderLength, Rgb(0xFF9F1C))});
    }

    // Goes by the number, not the position, so a number keeps its template when the data change.
    int GetItemViewType(int position) const override { return datas.at(position) % 5 == 0 ? 1 : 0; }

private:
    static GameObject& Template(std::string name, float length, Color color) {
        return GameObject::CreateTemplate(std::move(name), [=](GameObject& object) {
            object.Add<Image>().color = color;
            LayoutElement& element = object.Add<LayoutElement>();
            // Set both ways, so the lengths hold in vertical and horizontal lists alike.
            element.width = element.height = {.preferred = length};
            object.AddChild("label").Rect().Stretch().Object().Add<Text>();
        });
    }

    void Convert(RecyclerView::GeneralViewHolder& holder, const int& number, int, bool) override {
        holder.GetComponet<Text>("label")->SetText(std::to_string(number));
    }
};

}  // namespace volleyn

/*
 * Gives layer tests a main object with three screens and a journal of what they hear. Begin builds
 * the scene, the layers write their hooks into the journal, and Settle lets time pass and takes
 * the entries out. Begin has to come first, since the other helpers that use the main object rely
 * on it.
 */
#pragma once

#include "core/events/Message.h"
#include "core/time/DateTimeManager.h"
#include "framework/layers/Dialog.h"
#include "framework/layers/MainObject.h"
#include "platform/ui/Image.h"
#include "support/AppTest.h"
#include "support/Screenful.h"

namespace volleyn {

/// Writes down every hook that it hears, and has one button, "ok", at a height of its own.
template <class Base>
class Witnessing : public Base {
public:
    // The journal is held by reference and must outlive every note that the layer takes.
    Witnessing(std::vector<std::string>& journal, float buttonHeight) : journal(journal), buttonHeight(buttonHeight) {}

    void OnShow() override { Note("Show"); }
    void OnTranslucentShow() override { Note("TranslucentShow"); }
    void OnEnterAnimationEnd() override { Note("Entered"); }
    void OnExitAnimationStart() override { Note("Exiting"); }
    void OnHide() override { Note("Hide"); }
    void OnTranslucentHide() override { Note("TranslucentHide"); }
    void OnAppPause() override { Note("Pause"); }
    void OnAppResume(float seconds) override { Note(fmt::format("Resume {}", seconds)); }

    // The base still gets the click, so a button's usual effect, such as closing a dialog, stays
    // in place.
    void OnClick(GameObject& button) override {
        Note("Click");
        Base::OnClick(button);
    }

    bool HandleMessage(Message& message) override {
        Note(fmt::format("Message {}", message.what));
        return true;
    }

    /// The hook at which it throws.
    std::string failsAt;

private:
    void Awake() override {
        if (this->IsOpaque()) this->Object().template Add<Image>();
        // The button is complete and tagged before the base's Awake runs, so the base meets a
        // finished object.
        GameObject& button = this->Object().AddChild("ok");
        button.Rect().SetAnchoredPosition({0, buttonHeight}).Object().Add<Image>();
        button.tag = "Button";
        Base::Awake();
    }

    // Writes before it throws, so the failing hook is in the journal too.
    void Note(std::string_view hook) {
        journal.push_back(fmt::format("{}.{}", this->Name(), hook));
        if (hook == failsAt) throw std::runtime_error("mishap");
    }

    std::vector<std::string>& journal;
    float buttonHeight;
};

/// A main object with the screens "A", which is shown first, "B" and "C".
class LayerTest : public AppTest {
protected:
    using Journal = std::vector<std::string>;
    using TestScreen = Witnessing<LayerMain>;

    // The adjustment comes after the layers and the entrance are set and may therefore change
    // both. The journal is not cleared, so it holds what A heard at the start.
    void Begin(const std::function<void(GameMainBase&)>& adjust = {}) {
        DateTimeManager::SERVER_ENABLE = false;
        main = CreateMainObject([this, adjust](GameMainBase& manager) {
            for (const char* name : {"A", "B", "C"}) CreateLayer<TestScreen>(manager, name, journal, 0);
            manager.m_EntranceLayer = manager.m_Layers.front();
            if (adjust) adjust(manager);
        });
        RunFrames();
    }

    // The default height of 300 keeps the dialog's button clear of those of the screens, which sit
    // at 0.
    GameObject& DialogTemplate(std::string name, float buttonHeight = 300) {
        return GameObject::CreateTemplate(std::move(name), [=, this](GameObject& object) {
            object.Rect().Stretch().Object().Add<Witnessing<Dialog>>(journal, buttonHeight);
        });
    }

    // Without animation no transition is left running, so several pushes can follow each other
    // directly. An empty list just clears the journal.
    void PushAtOnce(std::initializer_list<const char*> names) {
        for (const char* name : names) main->PushLayer(name, false);
        journal.clear();
    }

    /// Lets every transition end, and tells what the layers have heard.
    Journal Settle() {
        RunSeconds(2);
        return std::exchange(journal, {});
    }

    // Reads the stack from the last line that LogStack writes, bottom first. Each name is followed
    // by ", ", so A below B gives "A, B, " and an empty stack gives "".
    std::string Stack() {
        main->LogStack("");
        const std::string line = TakeLog().back();
        return line.substr(line.find('=') + 1);
    }

    static TestScreen& Layer(const char* name) { return Find(name).Require<TestScreen>(); }

    Ref<GameMainBase> main;
    Journal journal;
};

}  // namespace volleyn

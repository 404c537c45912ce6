#pragma once

#include <memory>
#include <utility>

#include "support/RecordingPrompter.h"
#include "support/RegisterTestDatabase.h"

// What every register test holds: a fresh database, the screen under test
// and the prompter that takes the place of its message boxes.
template <typename Screen>
class ScreenFixture {
protected:
    // A new screen on the current database (the previous one is closed
    // first), with no message recorded yet.
    template <typename... Args>
    void openWith(Args&&... args) {
        screen_.reset();
        screen_ = std::make_unique<Screen>(db_.dm(), std::forward<Args>(args)...);
        screen_->setPrompter(&prompter_);
        prompter_.clear();
    }
    void openScreen() { openWith(); }
    // Opens the engine of the current test row and a screen on it.
    bool openDatabase() { return db_.open(); }
    void closeAll() {
        screen_.reset();
        db_.close();
    }

    RegisterTestDatabase db_;
    std::unique_ptr<Screen> screen_;
    RecordingPrompter prompter_;
};

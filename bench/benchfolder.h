#pragma once

#include "core/shell/userprompts.h"
#include "core/startup/picturelist.h"

#include <QString>

namespace tessaro::bench {

// Fills folder with count empty picture files of mixed case and extension.
void makePictureFolder(const QString& folder, int count);

// Gives a new user's data folder the default overall settings; false when it cannot be written.
bool writeOverallSettings(const QString& dataFolder);

// Every file of the folder in name order as a row of the picture list, selected for retitling.
PictureList selectedPictures(const QString& folder);

// The peak resident memory of this process so far, in megabytes.
double peakMemoryMB();

// Prompts that show nothing and answer Ok.
class SilentPrompts : public UserPrompts {
public:
    PromptButton ask(PromptKind, const QString&, PromptButtons) override {
        return PromptButton::Ok;
    }
    MessageAnswer messageWindow(const MessageWindowText&) override {
        return {PromptButton::Ok, true};
    }
    std::optional<MessageAnswer> offerStorageSetup() override { return std::nullopt; }
    void status(const QString&, int, int, StatusColour) override {}
    void errorSound() override {}
    void yieldToUi() override {}
};

} // namespace tessaro::bench

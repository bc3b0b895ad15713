#pragma once

namespace tessaro {

// Whether a session files its pictures into the storage tree.
struct StorageUse {
    bool on = false;          // storage management is used in this session
    bool switchedOff = false; // it is set up and ready, but switched off for this session
};

} // namespace tessaro

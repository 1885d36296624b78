// The keypad keys' actions: each hands its code to its lock and then runs its own chain,
// whatever the lock made of it.
#pragma once

#include "core/object_action.h"

namespace hollowmere {

class FixedSizeCodeLock;
class LEDCodeLock;
class SequenceLock;
class SequenceSprite;
class UpDownSpriteLock;

class EnterFixedSizeCode : public ObjectAction {
public:
    FixedSizeCodeLock* fixedSizeCodeLock = nullptr;
    int code = 0;


protected:
    void DoAction() override;
};

class EnterLEDCode : public ObjectAction {
public:
    LEDCodeLock* ledCodeLock = nullptr;
    int code = 0;


protected:
    void DoAction() override;
};

class EnterSequence : public ObjectAction {
public:
    SequenceLock* sequenceLock = nullptr;
    int code = 0;


protected:
    void DoAction() override;
};

class EnterSequenceSprite : public ObjectAction {
public:
    SequenceSprite* sequenceSprite = nullptr;
    int code = 0;


protected:
    void DoAction() override;
};

class EnterUpDownSprite : public ObjectAction {
public:
    UpDownSpriteLock* upDownSpriteLock = nullptr;
    int pos = 0;
    bool isUp = true;


protected:
    void DoAction() override;
};

}  // namespace hollowmere

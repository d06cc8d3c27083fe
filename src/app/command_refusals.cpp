/*
 * Counts the handlers under way, so a command tells only its first refusal and the next command
 * tells again.
 */
#include "app/command_refusals.h"

#include "app/impossible_place.h"

namespace merivane {

void CommandRefusals::tell(Platform& platform, const Translator& translate, const char* refusal) {
    if (told_) {
        return;
    }
    TellRefusal(platform, translate, refusal);
    // Outside any command handlers_ is 0, so told_ stays false.
    told_ = handlers_ > 0;
}

CommandRefusals::Command::Command(CommandRefusals& refusals) : refusals_(refusals) {
    ++refusals_.handlers_;
}

CommandRefusals::Command::~Command() {
    if (--refusals_.handlers_ == 0) {
        refusals_.told_ = false;
    }
}

}  // namespace merivane

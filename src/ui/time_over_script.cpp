// Time over: the host ends the stage with a blinding flash, announces the penalty, and one heroine
// is dropped from the show. Two ways it can go; the announcement and the farewell are the same.
#include "ui/story_script.h"

namespace {

constexpr const char* kPenaltyAnnouncement =
    "【ファンファーレ】;残念！時間切れでーす！;そのペナルティとして、;メンバーを一人、番組から降ろします！";
constexpr const char* kFarewell = "【ファンファーレ】;それでは、さようならー！;またのご出演をお待ちしてまーす！";

constexpr StoryBox kTimeOverBlinding[] = {
    {Face::Host, "【ファンファーレ】;はーい、そこまで！;番組特製フラッシュ、ピカーッ！"},
    {Face::Ozelle, "【オゼル】;くっ、まぶしい！;何も見えない……！"},
    {Face::Pipa, "【ピパ】;目が、目がー！"},
    {Face::Host, kPenaltyAnnouncement},
    {Face::Host, kFarewell},
    {Face::Tansy, "【タンジー】;えっ、わたしですか！？;いやああぁぁぁ……！"},
};

constexpr StoryBox kTimeOverShort[] = {
    {Face::Host, "【ファンファーレ】;タイムアップ！;まぶしい光とともに、お別れの時間です！"},
    {Face::Perrin, "【ペリン】;わっ、光った！;わたしのおやつ、どこ行ったのー！？"},
    {Face::Host, kPenaltyAnnouncement},
    {Face::Host, kFarewell},
    {Face::Perrin, "【ペリン】;まだおやつ食べてないのにー！;うわああぁぁん……！"},
};

constexpr StoryBox kGameOver[] = {
    {Face::None, "……"},
    {Face::None, "ゲームオーバーです"},
};

}  // namespace

std::span<const StoryBox> TimeOverBlindingScript() { return kTimeOverBlinding; }
std::span<const StoryBox> TimeOverShortScript() { return kTimeOverShort; }
std::span<const StoryBox> GameOverScript() { return kGameOver; }

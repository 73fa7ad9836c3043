// The ending: the party storms the shrine at the end of the show and pelts its keeper with the
// prize money, which she would rather have in her offering box; the host, who never expected
// anyone to clear the show, is consoled by the reporter. Then the staff pages.
#include "ui/story_script.h"

namespace {

constexpr StoryBox kEnding[] = {
    {Face::ShrineKeeper, "【スズナ】;ちょ、ちょっと！なんですか、あなたたち！;ここは由緒正しい神社ですよ！"},
    {Face::ShrineKeeper, "【スズナ】;ガトリング砲をかかえたまま、;鳥居をくぐって駆けこんでくるなんて！"},
    {Face::Tansy, "【タンジー】;ご、ごめんなさい！;番組のゴールがこの神社だって……。"},
    {Face::Pipa, "【ピパ】;賞金もらったんだー！;おすそわけ、それーっ！"},
    {Face::ShrineKeeper, "【スズナ】;いたっ！いたたっ！;小銭を投げつけないでください！"},
    {Face::Perrin, "【ペリン】;お祝いだよー。;それそれー、ばらまけー！"},
    {Face::ShrineKeeper, "【スズナ】;痛い痛い！;札束まで飛んでくるじゃないですか！"},
    {Face::ShrineKeeper, "【スズナ】;……ちょっと待ってください。;これ、ぜんぶお金ですよね？"},
    {Face::ShrineKeeper, "【スズナ】;だったら投げつけるんじゃなくて、;そこのお賽銭箱に入れてください！"},
    {Face::ShrineKeeper, "【スズナ】;ご存じですか？;この神社、屋根の修理代も;払えないくらい貧乏なんです……。"},
    {Face::ShrineKeeper, "【スズナ】;さあ、遠慮はいりません！;ぜんぶ、お賽銭箱へどうぞ！"},
    {Face::ShrineKeeper, "【スズナ】;ご利益もたっぷり差し上げますよ！;……たぶん。"},
    {Face::ShrineKeeper, "【スズナ】;ほら、そちらの方も！;お財布の中身もついでにどうぞ！"},
    // Two thoughts nobody says out loud.
    {Face::Ozelle, "【オゼル】（心の声）;……この巫女、;番組の兵隊よりよほど手ごわいぞ。"},
    {Face::Tansy, "【タンジー】（心の声）;賞金、ぜんぶ取られちゃう……。;でも、こわくて言えない……。"},
    {Face::ShrineKeeper, "【スズナ】;ありがとうございます！;これで屋根が直せます！"},
    {Face::ShrineKeeper, "【スズナ】;みなさんに神様のご加護がありますように！"},
    {Face::ShrineKeeper, "【スズナ】;……あら？;このお賽銭箱、まだ少し入りそうですね。"},
    {Face::ShrineKeeper, "……"},
    // Meanwhile, at the studio.
    {Face::Host, "【ファンファーレ】;うそ……本当にクリアされちゃった……。;賞金なんて払うつもりなかったのに……。"},
    {Face::Reporter, "【ミミ】;ファンファーレさん、元気出して！;視聴率は番組史上最高でしたよ！"},
    {Face::Host, "【ファンファーレ】;でも番組の予算、;ぜんぶ神社のお賽銭になっちゃった……。"},
    {Face::Reporter, "【ミミ】;大丈夫です！次のシーズンも決まりました！;スポンサーさんも大喜びですって！"},
    {Face::None, "ＴＯ　ＢＥ　ＣＯＮＴＩＮＵＥＤ？"},
};

constexpr StoryBox kStaffRoll[] = {
    {Face::None, "ＳＴＡＦＦ"},
    {Face::None, "ＰＲＯＧＲＡＭ;;Fulgorama team"},
    {Face::None, "ＧＲＡＰＨＩＣＳ;;Fulgorama team"},
    {Face::None, "ＭＵＳＩＣ＆ＳＯＵＮＤ　ＥＦＦＥＣＴＳ;;Fulgorama team サウンド工房;Fulgorama team 効果音研究室"},
    {Face::None, "ＳＰＥＣＩＡＬ　ＴＨＡＮＫＳ;;SDL と Debian をつくるみなさん;そして、遊んでくれたあなた！"},
};

constexpr StoryBox kClosingLines[] = {
    {Face::None, "LET'S GO TO NEXT LEVEL!!"},
    {Face::None, "YOU ARE SUPER PLAYER!!"},
};

struct ClosingRow {
  int difficulty;
  const StoryBox* box;
};

constexpr ClosingRow kClosingByDifficulty[] = {
    {1, &kClosingLines[0]},
    {2, &kClosingLines[0]},
    {3, &kClosingLines[1]},
};

}  // namespace

std::span<const StoryBox> EndingScript() { return kEnding; }
std::span<const StoryBox> StaffRollScript() { return kStaffRoll; }
std::span<const StoryBox> ClosingLines() { return kClosingLines; }

const StoryBox* EndingClosingBox(int difficulty) {
  for (const ClosingRow& row : kClosingByDifficulty) {
    if (row.difficulty == difficulty) return row.box;
  }
  return nullptr;
}

// The texts that code writes on screen. A source text is its own key in the language's code table, and is shown as
// it stands when the table lacks it: GameText::Format(GameText::STAR_2(), level).
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quindle {

class GameText {
public:
    static std::string _(std::string_view source);
    // The same through the template map, which no language fills so far.
    static std::string Template(std::string_view source);

    // Fills "{0}", "{1}"... and copies everything else, so a slip in a translation cannot throw.
    template <class... Values>
    static std::string Format(std::string_view text, const Values&... values) {
        return Fill(text, std::vector<std::string>{fmt::format("{}", values)...});
    }

    static std::string TIPS_1() { return _("自动"); }                 // Auto
    static std::string TIPS_4() { return _("剩余{0}个游客"); }        // {0} tourists left
    static std::string STORE_TEXT_1() { return _("支付失败：{0}"); }  // Purchase failed: {0}
    static std::string STORE_TEXT_2() { return _("已经无广告"); }     // Ads already removed
    static std::string STORE_TEXT_3() { return _("恢复购买"); }       // Restore purchases
    static std::string STORE_TEXT_4() { return _("无广告"); }         // No ads
    static std::string STORE_TEXT_5() { return _("{0} Gems"); }
    static std::string STAR_0() { return "{0}/{1}"; }
    static std::string STAR_1() { return _("MAX"); }
    static std::string STAR_2() { return _("Level {0}"); }
    static std::string STAR_3() { return _("升至{0}级即可解锁"); }  // Unlocks at level {0}
    static std::string STAR_4() { return "{0} -> {1}"; }
    static std::string STAR_5() { return _("座位数 +{0}"); }  // Seats +{0}
    static std::string STAR_6() { return _("票价 x{0}"); }    // Ticket price x{0}
    static std::string STAR_7() { return _("LEVEL UP"); }
    static std::string STAR_8() { return _("票价"); }  // Ticket price
    static std::string TIME_0() { return _("{0}mins"); }
    static std::string TIME_1() { return _("{hh}h{mm}m"); }
    static std::string NOTIFY_0() { return _("测试"); }  // Test

    // Names that are taken but have no text. They are called like the others and give "".
    struct Blank {
        std::string operator()() const { return {}; }
    };
    static inline const Blank TIPS_5, TIPS_6, TIPS_7, TIPS_8, TIPS_9, TIPS_10, TIPS_11, TIPS_12, TIPS_13, TIPS_14,
        TIPS_15, TIPS_16, TIPS_17, TIPS_18, TIPS_19, TIPS_20, TIPS_21, TIPS_23, TIPS_25, TIPS_26, TIPS_27, TIPS_28,
        TIPS_29, TIPS_30, TIPS_31, TIPS_32, TIPS_33, TIPS_34, TIPS_35, TIPS_36, TIPS_37, TIPS_38, TIPS_39, TIPS_40,
        TIPS_41, TIPS_42, TIPS_43, TIPS_44, TIPS_45, TIPS_46, TIPS_47, TIPS_48, TIPS_49, TIPS_50, TIPS_51, TIPS_52,
        TIPS_53, TIPS_54, TIPS_55, TIPS_61, TIPS_62, TIPS_63, TIPS_64, TIPS_65, TIPS_66, TIPS_67, TIPS_68, TIPS_69,
        TIPS_70, TIPS_71, TIPS_72, TIPS_73, TIPS_74, TIPS_77, TIPS_78, TIPS_79, TIPS_80, TIPS_81, TIPS_82, COMMON_1,
        COMMON_2, COMMON_7, COMMON_15, COMMON_16, TIME_2;

private:
    static std::string Fill(std::string_view text, std::span<const std::string> values);
};

class GameTool {
public:
    // "59:59" below an hour, then "01h00m".
    static std::string FormatSecond(uint32_t seconds);
};

}  // namespace quindle

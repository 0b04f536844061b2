#include <gmock/gmock.h>

#include <algorithm>
#include <ctime>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "engine/input/keys.h"
#include "game/interface/framework/int_lock.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/back_key.h"
#include "game/port/dialogs/account_dialogs.h"
#include "game/port/dialogs/coin_check_dialog.h"
#include "game/port/dialogs/consent_dialogs.h"
#include "game/port/dialogs/port_dialog.h"
#include "game/port/dialogs/system_dialog.h"
#include "game/port/panels/port_shop.h"
#include "game/services/common_impl.h"
#include "tests/levels/menu/menu_fixture.h"
#include "tests/support/tutorial_arrow.h"

namespace sb {
namespace {

constexpr char kPassword[] = "north-star";

// The phone dialogs on the simulated phone, played through the pointer and the back key: in the story, or
// from the start of the process with the menu levels.
template <class Fixture>
class OnThePhone : public Fixture {
 protected:
  using Fixture::Click;
  using Fixture::modules;
  using Fixture::options;
  using Fixture::play;
  OnThePhone() {
    options.config.Set("platform", "android");
    options.config.Set("free_to_play", "true");
    options.config.Set("phone.account_password", kPassword);
  }

  SimulatedPhone& phone() const { return *play().GetPlatform().Phone(); }
  SystemWindows& windows() const { return *modules().template Find<SystemWindows>(); }
  PortDialog& dialogs() const { return *modules().template Find<PortDialog>(); }
  bool IsOpen(const std::string& dialog) const { return windows().IsShown(dialog); }
  std::string SystemShown() const {
    return IsOpen("system") ? windows().template Get<SystemDialog>().Current() : std::string();
  }
  void Ask(const std::string& dialog) {
    phone().OpenPanelWith("dialog", "show", dialog);
    play().Wait(0.5f);
  }
  void Back() {
    play().Key(keys::kEscape);
    play().Wait(0.5f);
  }
  void ClickAndWait(const std::string& object) {
    Click(object);
    play().Wait(0.5f);
  }
};

// The main story on the simulated phone.
class PhoneDialogs : public OnThePhone<StoryTest> {
 protected:
  // At the gripsack of the first street, its zone open.
  void StartInTheStory() {
    options.config.Set("phone.consent", "true");
    StartAt("get_goldenclip", "rm_entrypoint");
    Click("gzz_entrypoint_gripsack1");
    play().Wait(0.5f);
  }
};

using PhoneConsent = OnThePhone<MenuFixture>;

TEST_F(PhoneConsent, TheConsentAtFirstStartWaitsForAcceptanceAndThenLeadsIntoTheIntro) {
  Start();
  play().WaitUntil([&] { return CanClick("but_dialog_gdpr_button_accept"); }, "the consent");
  Back();
  EXPECT_TRUE(CanClick("but_dialog_gdpr_button_accept"));

  ClickAndWait("txt_dialog_gdpr_termsofuse");
  EXPECT_TRUE(IsOpen("privacy"));
  EXPECT_EQ(obj("txt_dialog_privacy_title").ShownText(), "TERMS OF USE");
  EXPECT_EQ(obj("txt_dialog_privacy_1").ShownText(), "Terms of use");
  ClickAndWait("but_dialog_privacy_close");
  EXPECT_FALSE(IsOpen("privacy"));
  EXPECT_TRUE(CanClick("but_dialog_gdpr_button_accept")) << "the reader returns to the waiting consent";
  EXPECT_FALSE(phone().IsConsentAccepted());

  ClickAndWait("but_dialog_gdpr_button_accept");
  EXPECT_TRUE(phone().IsConsentAccepted());
  SkipIntro();
  EXPECT_TRUE(CanClick("dialog_addprofile_button_center"));
}

// Before there is a player the back key is ignored, over the consent and over the reader it opens alike;
// the reader's cross takes it back to the consent, which still waits for its answer.
TEST_F(PhoneConsent, BeforeThereIsAPlayerTheBackKeyLeavesTheConsentsReadersToTheirCross) {
  Start();
  play().WaitUntil([&] { return CanClick("but_dialog_gdpr_button_accept"); }, "the consent");
  for (const char* link : {"txt_dialog_gdpr_termsofuse", "txt_dialog_gdpr_privacypolicy"}) {
    ClickAndWait(link);
    ASSERT_TRUE(IsOpen("privacy")) << link;
    Back();
    EXPECT_TRUE(IsOpen("privacy")) << link;
    EXPECT_TRUE(CanClick("but_dialog_privacy_close")) << link;
    ClickAndWait("but_dialog_privacy_close");
    EXPECT_FALSE(IsOpen("privacy")) << link;
    EXPECT_TRUE(CanClick("but_dialog_gdpr_button_accept")) << link;
  }
  Back();
  EXPECT_TRUE(CanClick("but_dialog_gdpr_button_accept"));
  EXPECT_FALSE(phone().IsConsentAccepted());
}

// The settings sub-menu's back button lies where the phone's panels stand over the menu.
TEST_F(PhoneConsent, TheSettingsSubMenuClosesByItsOwnBackButton) {
  options.config.Set("phone.consent", "true");
  StartAs("Ann");
  play().Settle();
  ClickAndWait("menu_but_gear");
  ClickAndWait("spr_menu_but_back_button");
  play().Wait(0.5f);
  EXPECT_FALSE(CanClick("menu_but_personaldata"));
  EXPECT_TRUE(CanClick("obj_coins_panel")) << "the panels come back with the menu";
}

// Support and more games take the player out of the game, to the browser and to the store: each press in the
// gear's page is told to the phone, and the phone's notice says where it has taken the player, until its OK.
TEST_F(PhoneConsent, TheGearsSupportAndMoreGamesSayWhereTheyLead) {
  struct Case {
    const char* button;
    const char* request;
    const char* notice;
    const char* title;
  };
  options.config.Set("phone.consent", "true");
  StartAs("Ann");
  play().Settle();
  ClickAndWait("menu_but_gear");
  for (const Case& press : {Case{"menu_but_support", "support", "support_page", "Support"},
                            Case{"menu_but_moregames", "moregames", "moregames_page", "More games"}}) {
    Click(press.button);
    play().Wait(1);
    EXPECT_EQ(std::ranges::count(phone().Journal(), std::string(press.request)), 1) << press.button;
    EXPECT_EQ(SystemShown(), press.notice) << press.button;
    EXPECT_EQ(obj("txt_dialog_system_title").ShownText(), press.title) << press.button;
    ClickAndWait("but_dialog_system_button_center");
    EXPECT_EQ(SystemShown(), "") << press.button;
    EXPECT_TRUE(CanClick(press.button)) << "back on the gear's page";
  }
}

// Once there are players, the back key reaches the consent too, and must not dismiss it.
TEST_F(PhoneConsent, DeletedPersonalDataAsksForConsentAgainWhichTheBackKeyCannotDismiss) {
  options.config.Set("phone.consent", "true");
  StartAs("Ann");
  play().Settle();
  ClickAndWait("menu_but_gear");
  ASSERT_TRUE(CanClick("menu_but_personaldata"));
  Back();
  EXPECT_FALSE(CanClick("menu_but_personaldata")) << "the back key closes the sub-menu first";
  ClickAndWait("menu_but_gear");
  ClickAndWait("menu_but_personaldata");
  EXPECT_EQ(SystemShown(), "personaldata");
  ClickAndWait("but_dialog_system_button_left");
  EXPECT_EQ(SystemShown(), "loaddata");
  EXPECT_THAT(obj("txt_dialog_system").ShownText(), testing::HasSubstr("E-mail: traveller@snowbound.local"));
  ClickAndWait("but_dialog_system_button_center");
  EXPECT_EQ(SystemShown(), "");

  ClickAndWait("menu_but_personaldata");
  ClickAndWait("but_dialog_system_button_right");
  play().WaitUntil([&] { return CanClick("but_dialog_gdpr_button_accept"); }, "the consent again");
  EXPECT_EQ(play().Room(), "rm_intro");
  EXPECT_FALSE(phone().IsConsentAccepted());
  EXPECT_THAT(phone().Journal(), testing::Contains("delete personal data"));
  Back();
  EXPECT_TRUE(CanClick("but_dialog_gdpr_button_accept")) << "no way past the consent but acceptance";
  ClickAndWait("but_dialog_gdpr_button_accept");
  // The opening runs again from its first card.
  WaitFor("obj_intro_logo");
  EXPECT_EQ(obj("spr_intro_logo").Res(), "assets/levels/menu/rm_intro/logo_quorvane");
  SkipIntro();
}

// A free-to-play start holds the intro on the loader and its turning messages until the phone has run its
// start-up checks. They hold until the next level switch: the intro that a deletion of the personal data
// brings back goes from its cards straight to the film.
TEST_F(PhoneConsent, TheLoaderHoldsTheFirstIntroUntilThePhoneHasCheckedItsConnections) {
  options.config.Set("phone.consent", "true");
  Start();
  SkipCards();
  const auto message_shown = [&](const char* slot) { return obj(slot).IsShown() && obj(slot).Alpha() == 1; };
  play().WaitUntil([&] { return message_shown("txt_menu_loading_1") || message_shown("txt_menu_loading_2"); },
                   "a message of the loader");
  EXPECT_TRUE(obj("obj_intro_logo_loading_root").IsShown());
  EXPECT_EQ(obj("txt_menu_user_id").ShownText(), "user ID: local-player");
  EXPECT_FALSE(obj("vid_intro_video").Playing());
  // The film follows the loader as soon as its card has faded, without the loader's bare picture held as a
  // card of its own.
  play().WaitUntil([&] { return !obj("obj_intro_logo_loading_root").IsShown(); }, "the checks");
  play().Wait(1.5f);
  EXPECT_TRUE(obj("vid_intro_video").Playing());
  EXPECT_EQ(obj("obj_intro_dbg_info").Alpha(), 0) << "the versions are the loader's, not the film's";
  SkipVideo();
  WaitForRoom("rm_menu");
  EXPECT_FALSE(obj("obj_intro_logo_loading_root").IsShown());
  play().Type("Ann");
  Click("dialog_addprofile_button_center");
  play().Settle();

  ClickAndWait("menu_but_gear");
  ClickAndWait("menu_but_personaldata");
  ClickAndWait("but_dialog_system_button_right");
  play().WaitUntil([&] { return CanClick("but_dialog_gdpr_button_accept"); }, "the consent again");
  ClickAndWait("but_dialog_gdpr_button_accept");
  SkipCards();
  play().Wait(1);
  EXPECT_FALSE(obj("obj_intro_logo_loading_root").IsShown());
  EXPECT_TRUE(obj("vid_intro_video").Playing());
  SkipVideo();
  WaitForRoom("rm_menu");
}

TEST_F(PhoneDialogs, TheBackKeyWalksBackThroughDialogsShopZoneAndMenu) {
  StartInTheStory();
  Ask("netexit");
  Ask("mail_used");
  EXPECT_EQ(SystemShown(), "netexit");
  play().Key(keys::kEscape);
  play().Wait(0.1f);
  EXPECT_EQ(SystemShown(), "") << "the next notice waits for the window's closing";
  play().Wait(PortDialog::DIALOG_HIDE_ANIM_TIME + 0.3f);
  EXPECT_EQ(SystemShown(), "mail_used");
  Back();
  play().Wait(PortDialog::DIALOG_HIDE_ANIM_TIME);
  EXPECT_FALSE(dialogs().IsSystemShown());

  phone().OpenPanelWith("shop", "show", "");
  play().WaitUntil([&] { return CanClick("obj_shop_button_close"); }, "the shop");
  Back();
  EXPECT_FALSE(modules().Find<PortShop>()->IsShown());

  EXPECT_TRUE(cmn().IsInSubRoom());
  Back();
  EXPECT_FALSE(cmn().IsInSubRoom());
  Back();
  EXPECT_TRUE(IsOpen("options")) << "the in-game menu";
  Back();
  EXPECT_FALSE(IsOpen("options"));
  EXPECT_EQ(play().Room(), "rm_entrypoint");
}

// The tip that the gripsack's close-up brings stands where its record puts it, over the close-up's lower
// side, and its arrow points at the paper clip in the bag, which is taken once the tip is answered.
TEST_F(PhoneDialogs, ACloseUpsTipStandsAtItsPlaceAndPointsIntoIt) {
  tutorials = true;
  also_done = {"tutorial_question"};
  options.config.Set("phone.consent", "true");
  StartAt("get_goldenclip", "rm_entrypoint");
  while (CanClick("obj_int_tutorial_buttons_left")) ConfirmTutorial();
  Click("gzz_entrypoint_gripsack1");
  play().Wait(1);
  ASSERT_TRUE(CanClick("obj_int_tutorial_buttons_left"));
  ASSERT_EQ(obj("txt_int_tutorial").Text(), "str_tutorial_get1");
  const Vec2 box = obj("int_tutorial_impl").PosIn();
  EXPECT_EQ(box, (Vec2{700, 450}));
  const Obj arrow = obj("spr_int_tutorial_arrow_1");
  EXPECT_TRUE(ArrowRestsAt(arrow, {-140, -150}, -4.76f));
  EXPECT_TRUE(ArrowMeets(arrow, box + Vec2{-140, -150}, obj("gfx_gripsack1_goldenclip").BoundsIn()));
  Click("obj_int_tutorial_buttons_left");
  play().Wait(1);
  Click("gfx_gripsack1_goldenclip");
  EXPECT_THAT(play().Items(), testing::Contains("inv_goldenclip"));
}

TEST_F(PhoneDialogs, WhileTheGeneralLockIsOnTheBackKeyDoesNothing) {
  StartInTheStory();
  Ask("serverversion");
  auto& lock = *modules().Find<IntLock>();
  lock.Show();
  Back();
  EXPECT_EQ(SystemShown(), "serverversion");
  EXPECT_TRUE(obj("obj_int_lock").IsInputEnabled()) << "the lock keeps the scene out of reach";
  lock.Hide();
  Back();
  EXPECT_EQ(SystemShown(), "");
}

// Under a room change's lock the in-game menu would open out of reach and never close.
TEST_F(PhoneDialogs, DuringARoomChangeTheBackKeyOpensNoMenu) {
  StartInTheStory();
  CloseZone();
  auto& lock = *modules().Find<IntLock>();
  lock.ShowRm();
  play().Key(keys::kEscape);
  play().Wait(0.5f);
  EXPECT_FALSE(IsOpen("options"));
  lock.HideRm();
  Back();
  EXPECT_TRUE(IsOpen("options"));
}

TEST_F(PhoneDialogs, TheCoinConfirmationOpensUntickedAndOnlyOkPays) {
  StartInTheStory();
  CloseZone();
  const int coins = phone().Coins();
  Click("int_button_hint");
  play().Wait(0.5f);
  ASSERT_TRUE(IsOpen("coincheck"));
  EXPECT_FALSE(obj(CoinCheckDialog::kTick).Visible());
  EXPECT_EQ(obj("txt_dialog_coincheck").ShownText(), "Spend 10 coins on a hint?");
  Back();
  EXPECT_FALSE(IsOpen("coincheck"));
  EXPECT_EQ(phone().Coins(), coins);
  EXPECT_TRUE(phone().IsCoinCheckOn());

  // An OK on the box as it opened pays and keeps asking.
  Click("int_button_hint");
  play().Wait(0.5f);
  EXPECT_FALSE(obj(CoinCheckDialog::kTick).Visible()) << "the box opens unticked every time";
  ClickAndWait("but_dialog_coincheck_button_ok");
  EXPECT_TRUE(phone().IsCoinCheckOn()) << "only the player's tick turns the question off";
  EXPECT_EQ(phone().Coins(), coins - 10);

  play().Wait(2);  // The hint's sparkle runs out.
  Click("int_button_hint");
  play().Wait(0.5f);
  ASSERT_TRUE(IsOpen("coincheck"));
  ClickAndWait("spr_dialog_coincheck_checkbox");
  EXPECT_TRUE(obj(CoinCheckDialog::kTick).Visible());
  ClickAndWait("spr_dialog_coincheck_checkbox");
  EXPECT_FALSE(obj(CoinCheckDialog::kTick).Visible());
  ClickAndWait("spr_dialog_coincheck_checkbox");
  ClickAndWait("but_dialog_coincheck_button_ok");
  EXPECT_FALSE(phone().IsCoinCheckOn()) << "a ticked box turns the question off";
  EXPECT_EQ(phone().Coins(), coins - 20);
}

TEST_F(PhoneDialogs, SignInSendsWhatWasTypedShowsThePhonesAnswerAndNeverShowsThePassword) {
  StartInTheStory();
  std::vector<std::string> lines;
  const Log::Sink earlier =
      engine().log.SetSink([&lines](std::string_view line) { lines.emplace_back(line); });
  Ask("signin");
  Click("ted_dialog_signin_name");
  play().Type("traveller");
  Click("ted_dialog_signin_password");
  play().Type("wrong");
  play().Step();
  EXPECT_EQ(obj("txt_dialog_signin_password_dots").ShownText(), "\u2022\u2022\u2022\u2022\u2022");
  EXPECT_EQ(obj("ted_dialog_signin_password").Alpha(), 0) << "the typed password is never drawn";
  ClickAndWait("but_dialog_signin_button_signin");
  EXPECT_EQ(SystemShown(), "try_sign_error");
  EXPECT_EQ(obj("ted_dialog_signin_password").Text(), "") << "nothing of the password is kept";
  ClickAndWait("but_dialog_system_button_center");
  play().Wait(0.5f);
  ASSERT_TRUE(IsOpen("signin")) << "the notice leads back to the form";

  Click("ted_dialog_signin_password");
  play().Type(kPassword);
  ClickAndWait("but_dialog_signin_button_signin");
  EXPECT_FALSE(IsOpen("signin") || IsOpen("system"));
  engine().log.SetSink(earlier);
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("sign-in as traveller")));
  for (const std::string& line : lines) EXPECT_EQ(line.find("wrong"), std::string::npos) << line;
  for (const std::string& line : lines) EXPECT_EQ(line.find("star"), std::string::npos) << line;
}

TEST_F(PhoneDialogs, AResetOrANewAddressIsToldOnlyWhenTheAccountHasDoneIt) {
  StartInTheStory();
  Ask("signin");
  ClickAndWait("txt_dialog_signin_forgot");
  ASSERT_TRUE(IsOpen("forgot"));
  Click("ted_dialog_forgot_mail");
  play().Type("someone@else.org");
  ClickAndWait("but_dialog_forgot_button_send");
  EXPECT_EQ(SystemShown(), "mail_notfound");
  EXPECT_FALSE(IsOpen("resetpassword"));
  Back();

  // A page closed before its notice is due takes the notice along.
  phone().OpenPanelWith("dialog", "show", "myaccount");
  play().Step();
  Back();
  EXPECT_FALSE(IsOpen("myaccount"));
  EXPECT_EQ(SystemShown(), "");

  Ask("myaccount");
  play().Wait(0.5f);
  EXPECT_EQ(SystemShown(), "account_info");
  ClickAndWait("but_dialog_system_button_center");
  Click("ted_dialog_myaccount_mail");
  play().Type("not an address");
  ClickAndWait("but_dialog_myaccount_button_mail");
  EXPECT_EQ(SystemShown(), "mail_wrong");
  EXPECT_THAT(phone().Journal(), testing::Not(testing::Contains(testing::HasSubstr("mail changed"))));
}

// The last year is this one, by the phone's clock.
TEST_F(PhoneDialogs, TheBirthdayWheelsOpenOnTheLastYearAndTheFirstDay) {
  StartInTheStory();
  Ask("birthdaychange");
  const auto& birthday = windows().template Get<BirthdayChangeDialog>();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string this_year = std::to_string(local.tm_year + 1900);
  EXPECT_EQ(birthday.Chosen("year"), this_year);
  const Vec2 year = play().PointOf("obj_dialog_birthdaychange_year_grip");
  play().Drag(year, year - Vec2{0, 2 * BirthdayChangeDialog::kRowHeight});
  EXPECT_EQ(birthday.Chosen("year"), this_year) << "no year after this one";
  EXPECT_EQ(birthday.Chosen("day"), "1");
  EXPECT_EQ(birthday.Chosen("month"), "01");
  const Vec2 grip = play().PointOf("obj_dialog_birthdaychange_day_grip");
  play().Drag(grip, grip - Vec2{0, 2 * BirthdayChangeDialog::kRowHeight});
  EXPECT_EQ(birthday.Chosen("day"), "3");
  ClickAndWait("but_dialog_birthdaychange_button_change");
  EXPECT_FALSE(IsOpen("birthdaychange"));
}

// A text id without a text is typed as it stands.
TEST_F(PhoneDialogs, TheTypewriterPrintsNonLatinTextByWholeCharacters) {
  StartInTheStory();
  const std::string text = "Снег 雪 ❄";
  scene().Create("txt_typing", ObjectKind::kText, "int_window_hub");
  int ended = 0;
  level().common_impl.PrintText("txt_typing", text, 0.8f, [&ended] { ++ended; });
  std::vector<std::string> shown;
  for (int frame = 0; frame < 60 && ended == 0; ++frame) {
    shown.push_back(obj("txt_typing").ShownText());
    play().Step();
  }
  EXPECT_EQ(ended, 1);
  for (const std::string& part : shown) EXPECT_EQ(Utf8Prefix(text, Utf8Length(part)), part) << part;
  EXPECT_EQ(shown.front(), "С");
  EXPECT_EQ(Utf8Length(shown.back()), Utf8Length(text));
  EXPECT_EQ(obj("txt_typing").Text(), text);
  EXPECT_FALSE(obj("txt_typing").IsLiteralText()) << "the id again, looked up as usual";
}

// Offline the retry waits out its time with the taps blocked; online the restored notice comes alone.
TEST_F(PhoneDialogs, ARetryEndsInExactlyOneNoticeAndGivesTheTapsBack) {
  options.config.Set("phone.network", "offline");
  StartInTheStory();
  Ask("netexit");
  // Pressed by hand: a click would wait for the blocker to go.
  const Vec2 retry = play().PointOf("but_dialog_system_button_right");
  play().Press(retry);
  play().Release(retry);
  play().Wait(SystemDialog::kReconnectSeconds - 1);
  EXPECT_TRUE(level().port.IsTapBlocked());
  EXPECT_EQ(SystemShown(), "");
  EXPECT_THAT(phone().Journal(), testing::Contains("reconnect"));
  play().Wait(1.5f);
  EXPECT_EQ(SystemShown(), "serverexit");
  EXPECT_FALSE(level().port.IsTapBlocked());
}

TEST_F(PhoneDialogs, AnAnsweredRetryShowsTheConnectionBackAndNoTimeOutFollows) {
  StartInTheStory();
  Ask("serverexit");
  const Vec2 retry = play().PointOf("but_dialog_system_button_right");
  play().Press(retry);
  play().Release(retry);
  play().Wait(1);
  EXPECT_EQ(SystemShown(), "connectrestored");
  ClickAndWait("but_dialog_system_button_center");
  play().Wait(SystemDialog::kReconnectSeconds);
  EXPECT_EQ(SystemShown(), "") << "the time-out ended with the answer";
  EXPECT_FALSE(level().port.IsTapBlocked());
}

TEST_F(PhoneDialogs, TheCrossPromotionOpensOnlyAWebAddress) {
  options.config.Set("vyr_crosspromo.endgame", "file:///etc/passwd");
  options.config.Set("vyr_crosspromo.empty", "https://snowbound.example/sequel");
  StartInTheStory();
  auto& promo = windows().template Get<PromoDialog>();
  promo.linktype = "endgame";
  Ask("promovyr");
  ClickAndWait("but_dialog_promovyr_button_ok");
  promo.linktype = "empty";
  Ask("promovyr");
  ClickAndWait("but_dialog_promovyr_button_ok");
  EXPECT_THAT(phone().Journal(), testing::Not(testing::Contains(testing::HasSubstr("file:"))));
  EXPECT_THAT(phone().Journal(), testing::Contains("page https://snowbound.example/sequel"));
}

TEST_F(PhoneDialogs, AReaderShorterThanItsViewHasNoScrollBarAndStaysAtTheTop) {
  StartInTheStory();
  Ask("privacy");
  const auto& reader = windows().template Get<PrivacyDialog>();
  EXPECT_LT(reader.Overflow(), 0);
  EXPECT_EQ(obj("txt_dialog_privacy_title").ShownText(), "PRIVACY POLICY");
  EXPECT_FALSE(obj("obj_dialog_privacy_scroll").Visible()) << "the trough and its knob";
  EXPECT_FALSE(CanClick("obj_dialog_privacy_scroll_button"));
  const Vec2 text = play().PointOf("obj_dialog_privacy_drag");
  play().Drag(text, text - Vec2{0, 200});
  EXPECT_EQ(reader.TextPosition(), 0);
  ClickAndWait("but_dialog_privacy_close");
  EXPECT_FALSE(IsOpen("privacy"));
}

// The knob is as long against the trough as the view against the text, follows the finger, and at the
// trough's foot the text's last line is in view.
TEST_F(PhoneDialogs, AReaderLongerThanItsViewScrollsWithAKnobSizedToTheText) {
  StartInTheStory();
  auto& reader = windows().template Get<PrivacyDialog>();
  reader.type = "terms";
  Ask("privacy");
  ASSERT_GT(reader.Overflow(), 0);
  ASSERT_TRUE(CanClick("obj_dialog_privacy_scroll_button"));
  const float trough = PrivacyDialog::kViewHeight - 2 * PrivacyDialog::kKnobInset;
  const float content = PrivacyDialog::kViewHeight + reader.Overflow();
  EXPECT_NEAR(obj("spr_dialog_privacy_scroll_button").DrawSize().y,
              trough * PrivacyDialog::kViewHeight / content, 2);
  const float top = reader.ButtonPosition();
  EXPECT_FLOAT_EQ(top, PrivacyDialog::kKnobInset + reader.KnobLength() / 2);

  const float travel = trough - reader.KnobLength();
  const Vec2 knob = play().PointOf("obj_dialog_privacy_scroll_button");
  play().Drag(knob, knob + Vec2{0, travel / 2});
  EXPECT_NEAR(reader.ButtonPosition() - top, travel / 2, 1) << "the knob stays under the finger";
  EXPECT_NEAR(reader.TextPosition(), -reader.Overflow() / 2, 1);

  const Vec2 moved = play().PointOf("obj_dialog_privacy_scroll_button");
  play().Drag(moved, moved + Vec2{0, travel});
  EXPECT_FLOAT_EQ(reader.TextPosition(), -reader.Overflow());
  EXPECT_FLOAT_EQ(reader.ButtonPosition() + reader.KnobLength() / 2,
                  PrivacyDialog::kViewHeight - PrivacyDialog::kKnobInset);
  ClickAndWait("but_dialog_privacy_close");
}

// Over the opening film the free-to-play game's options have nothing for the game's row: the button closes
// up under the panels, in a frame that ends below it and stands in the middle of the screen, and still
// takes the press.
TEST_F(PhoneConsent, TheOptionsWithoutTheGameRowCloseUpUnderThePanels) {
  Start();
  play().WaitUntil([&] { return CanClick("but_dialog_gdpr_button_accept"); }, "the consent");
  ClickAndWait("but_dialog_gdpr_button_accept");
  play().WaitUntil([&] { return level().interface.GetDialogVideoActive().has_value(); }, "the opening film");
  windows().Show("options", "menu");
  play().Wait(1);
  ASSERT_TRUE(IsOpen("options"));
  EXPECT_FALSE(obj("obj_dialog_options_other").IsShown());
  const auto bottom = [&](const std::string& part) {
    const Rect box = obj(part).BoundsIn();
    return box.y + box.h;
  };
  const Rect resume = obj("dialog_options_button_center").BoundsIn();
  EXPECT_LT(resume.y - bottom("dialog_options_perfmode"), 100) << "no empty band above the buttons";
  EXPECT_FALSE(obj("spr_dialog_options_frame").IsShown());
  const float frame = bottom("spr_dialog_options_frame_short");
  EXPECT_GT(frame, resume.y + resume.h);
  EXPECT_LT(frame - (resume.y + resume.h), 60) << "the frame ends below the buttons";
  EXPECT_GT(frame, bottom("txt_dialog_options_info"));
  const Rect window = obj("spr_dialog_options_frame_short").BoundsIn();
  EXPECT_NEAR(window.y + window.h / 2, kFieldCentre.y, 10) << "the shorter window stands in the middle";
  ClickAndWait("dialog_options_button_center");
  EXPECT_FALSE(IsOpen("options"));
}

// Below 13 the Apple sign-in is hidden; a text of another form leaves it.
TEST(SignInDialogVersion, ReadsTheMajorNumberBetweenTheFirstBlankAndTheFirstPoint) {
  EXPECT_EQ(SignInDialog::MajorVersion("iOS 12.4.1"), 12);
  EXPECT_EQ(SignInDialog::MajorVersion("iPadOS 13.0"), 13);
  EXPECT_EQ(SignInDialog::MajorVersion("iOS"), std::nullopt);
  EXPECT_EQ(SignInDialog::MajorVersion("iOS beta.2"), std::nullopt);
}

TEST(BackKey, FindIndexAndroidCountsFromOne) {
  EXPECT_EQ(BackKey::FindIndexAndroid({"a", "b"}, "c"), 0);
  EXPECT_EQ(BackKey::FindIndexAndroid({"a", "b"}, "b"), 2);
}

}  // namespace
}  // namespace sb

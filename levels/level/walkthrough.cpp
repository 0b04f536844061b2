#include "levels/level/walkthrough.h"

namespace sb {

// clang-format off
std::vector<std::string> StoryWalkthrough() {
  return {
      // Chapter 1. The stalled taxi.
      "opn_entrypoint", "dlg_entrypoint_nick1", "get_taxishape1", "get_goldenclip",
      "clk_sunscreen1note", "clk_sunscreen11", "use_goldenclip", "clk_sunscreen12", "get_waxstick",
      "get_cigarettelighter", "clk_dashboard1note", "use_cigarettelighter", "get_hotcigarettelighter",
      "clk_taxishape1opn", "use_waxstick", "use_hotcigarettelighter", "get_taxi",
      "use_taxi", "opn_nicksstuff1", "win_nicksstuff1",
      "use_snowball", "dlg_entrypoint_nick2", "get_valve1", "get_hotcocoa", "clk_vidgrivvel",

      // Jonathan's story, and the way through the forged gates.
      "opn_toystoreyard1", "dlg_toystoreyard1_jonathan1", "use_hotcocoa", "clk_jonathanstory",
      "dlg_toystoreyard1_jonathan2", "get_elfgirlphoto",
      "get_chalk", "clk_childrenstown1note", "use_chalk", "clk_childrenstown1int", "get_cassettebutton",
      "get_pinkstep", "clk_lamppost1note", "get_pipecut",
      "use_cassettebutton", "get_elfboyphoto", "use_elfboyphoto", "use_elfgirlphoto", "get_icicle",
      "get_roundsnowflake",
      "use_icicle", "win_decoratedchristmastree1", "use_boltpart",

      // The bunny in the ice.
      "opn_warehousedeadend1", "clk_snowdrift1note", "get_childrenrake", "clk_snowdrift1dog",
      "use_childrenrake", "get_valve2", "get_stainedglass", "get_invoicecopy",
      "use_stainedglass", "get_yellowstep", "use_yellowstep", "use_pinkstep", "get_musicbox1", "get_valve3",
      "clk_hotwater1note", "use_valve", "win_hotwater1", "clk_water", "get_waterbucket",
      "use_waterbucket", "get_bunny",
      "use_bunny", "dlg_toystoreyard1_jonathan3", "get_routetocenter", "use_routetocenter",

      // The rest of the delivery route.
      "opn_mainstreet1", "get_scarf",
      "get_coalpieces", "use_pipecut", "use_scarf", "win_draingrating1", "get_mitten", "get_combination",
      "get_brokensnowman1", "use_mitten", "get_bone",
      "use_bone", "get_trianglesnowflake", "get_carrot",
      "clk_musicbox1opn", "use_roundsnowflake", "use_trianglesnowflake", "get_smallkey", "get_tie",
      "use_smallkey", "get_routecontinuation", "get_button1",
      "use_routecontinuation", "opn_route1", "win_route1", "clk_afterhoroute1",

      // The stranded driver, and the way into the auto-parts store.
      "opn_busstop1", "dlg_busstop1_driver1", "get_wires", "get_boltcutter",
      "clk_saltbox1note", "get_powderbox", "use_boltcutter", "win_saltbox1", "get_cylinderhat", "get_button2",
      "clk_brokensnowman1opn", "use_tie", "use_cylinderhat", "use_carrot", "use_coalpieces", "get_littlesnowman",
      "use_littlesnowman", "get_medallioncylinder", "clk_vidsnowmandance",
      "use_medallioncylinder", "get_scoop", "get_gnomeimage", "use_scoop", "get_salt", "get_suctioncup",
      "use_salt", "get_lockwheel", "get_button3", "use_lockwheel", "use_combination", "clk_lockeddoor1int",

      // The spark plug.
      "opn_autopartsstore1", "clk_storewindowsill1note", "get_switch", "get_button4", "use_switch", "use_wires",
      "win_lighting1", "clk_aftermglighting1",
      "get_softbrush", "use_button", "get_gasspray", "get_deerhorn",
      "use_gasspray", "get_paints", "use_paints", "use_softbrush", "use_gnomeimage", "clk_showcase1int",
      "get_goldcoin",
      "use_goldcoin", "get_glasscutter", "use_glasscutter", "use_suctioncup", "get_sparkplug",
      "get_brokenremotecontrol1",
      "use_sparkplug", "win_repaircar1", "get_seal", "get_insulatingtape", "clk_aftermgrepaircar1",
      "dlg_busstop1_driver2", "use_invoicecopy", "dlg_busstop1_driver3", "get_windingkey", "get_invoiceoriginal",

      // The lost box.
      "use_windingkey", "win_toycar1", "use_tweezers", "get_awl", "get_deerleg",
      "use_deerhorn", "use_deerleg", "get_blueball", "get_puff",
      "use_powderbox", "use_puff", "get_burntgarland2", "get_batteries",
      "clk_brokenremotecontrol1opn", "clk_brokenremotecontrol1", "use_batteries", "use_insulatingtape",
      "get_remotecontrol",
      "use_remotecontrol", "opn_toys1", "win_toys1", "clk_afterhotoys1",
      "clk_lostbox1opn", "use_seal", "use_invoiceoriginal", "get_box",
      "use_box", "clk_outro1",

      // Chapter 2. Bob's square, where a dark archway leads to the alley.
      "opn_townsquare2", "clk_vidbob", "dlg_townsquare2_bob1", "clk_vidnomoney", "dlg_townsquare2_bob2",
      "get_amuletumbrella",
      "get_longbranch", "clk_donationstand2note", "get_solder", "use_longbranch", "get_wirecutters",
      "get_coinpurse2", "use_wirecutters", "get_coin", "get_nut1", "use_coin", "get_amuletquestion",
      "use_amuletumbrella", "use_amuletquestion", "opn_forgottenstuff2", "win_forgottenstuff2", "use_electricaltape",
      "clk_darkarchway2click",

      // The snowy alley, the mended garland and the coin purse's nut, and the snowplow.
      "opn_snowyalley2", "get_twine", "clk_christmasinstallation2note", "get_nut2", "use_awl", "use_twine",
      "get_gear", "use_gear", "win_frozenpuddle2", "get_amuletfire", "get_lemonacid", "use_amuletfire",
      "clk_snowplow2note", "get_solderingiron",
      "clk_burntgarland2opn", "clk_burntgarland2", "use_solderingiron", "use_solder", "get_garland",
      "use_garland", "get_flatkey", "get_nut3", "use_flatkey", "clk_bulletinboard2note", "get_studioad",
      "clk_animstudiopath", "get_foil",
      "clk_coinpurse2opn", "use_foil", "use_lemonacid", "get_nut4", "get_redball",
      "use_nut", "win_snowplowmg2", "clk_aftersnowplowmg2",

      // The sewing street beyond the cleared road: the frozen door, the mailbox and the basement's search.
      "opn_sewingstreet2", "clk_animclosed", "get_threads", "get_brokenhotairgun2", "use_threads", "get_greenball",
      "get_goldenangel", "use_blueball", "use_redball", "use_greenball", "win_basementwindow2",
      // Once the sieve is found beyond the cleared road.
      "use_sieve", "get_amuletscroll", "use_amuletscroll", "get_ruler", "get_powerbutton",
      "use_ruler", "get_battery", "get_glue",

      // Mended in the bar with what the sewing street gives, and the thawed door.
      "clk_brokenhotairgun2opn", "use_battery", "use_powerbutton", "get_hotairgun",
      "use_hotairgun", "win_defrost2", "clk_aftermgdefrost2",

      // The tailor shop: the tailor, his table, his machine and his green cabinet.
      "opn_tailorshop2", "dlg_tailorshop2_tailor0", "use_studioad", "dlg_tailorshop2_tailor1", "get_sandpaper",
      "get_damagedpainting2", "use_sandpaper", "get_tablehandle", "get_brokenstepladder2", "use_tablehandle",
      "use_glue", "get_silverangel", "get_blueeye", "clk_greencabinet2note", "use_goldenangel", "use_silverangel",
      "get_lockroller1", "get_copperrod", "use_copperrod", "clk_sewingmachine2int",
      "get_fluffytail", "get_handkerchief", "use_fluffytail", "get_acetone", "get_screwdriver",
      "clk_damagedpainting2opn", "use_acetone", "use_handkerchief", "get_painting",
      "use_painting", "clk_greencabinet2int", "opn_fabrics2", "win_fabrics2",
      "use_redsatin", "clk_vidsuit", "dlg_tailorshop2_tailor2", "get_santacostume",

      // Back in the square, in costume, up the ladder and through the park gate.
      "use_santacostume", "dlg_townsquare2_bob3", "get_magnet", "use_magnet", "get_ladderstep", "get_lockroller2",
      "clk_brokenstepladder2opn", "use_ladderstep", "use_screwdriver", "get_stepladder",
      "use_stepladder", "get_dirtycauldron2", "get_keychain", "use_keychain", "clk_parkgate2int",

      // The town park, up to the kiosk's door.
      "opn_townpark2", "get_metalbrush", "clk_christmastree2note", "get_greeneye",
      "use_greeneye", "use_blueeye", "win_kioskdoor2", "get_corn", "get_rightbunny",
      "use_corn", "get_crankhandle", "use_crankhandle", "get_lockroller3", "use_lockroller", "clk_kioskdoor2int",

      // The kiosk behind the park: its shelves and the back room, whose star the park's tree wants.
      "opn_kiosk2", "get_leftbunny", "get_amuletclub", "clk_desk2note",
      "use_rightbunny", "use_leftbunny", "opn_secretdoor2", "win_secretdoor2",
      "use_goldenstar", "get_fakesnow", "get_cleaner",

      // The cauldron, cleaned with what the park gives, and Bob's last things.
      "clk_dirtycauldron2opn", "use_metalbrush", "use_cleaner", "get_cauldron",
      "use_cauldron", "dlg_townsquare2_bob4", "get_oldbell", "get_nailscissors",

      // Back in the park with Bob's nail scissors, and the amulets.
      "use_nailscissors", "get_ballerina", "get_bullion", "use_ballerina", "win_christmastree2",
      "use_amuletskate", "use_amuletclub", "get_pass",

      // The kiosk's grinding machine and desk, laid out with Bob's old bell, and the casting.
      "use_pass", "get_fountainpen", "get_bellshape",
      "use_bullion", "use_bellshape", "use_oldbell", "win_bell2", "get_ringingbell",

      // The chapter's end, back in the square.
      "use_ringingbell", "clk_outro2",

      // Chapter 3. The street outside the apartment house, and Mayu's apartment.
      "opn_outsideentrance3", "clk_vidintro3lvl",
      "get_turntable", "clk_castironbench3note", "use_turntable", "get_stencil",
      "use_stencil", "use_fakesnow", "get_nameplate1", "get_blanksheet",
      "get_nameplate2", "use_blanksheet", "use_fountainpen", "clk_flowerbed3int", "get_lockcode",
      "use_lockcode", "get_nameplate3", "get_tornfish3",
      "use_nameplate", "win_intercomlock3", "clk_aftermgintercomlock3",
      // The apartment's first visit ends with Mayu's conversation, after the film and her gift.
      "clk_vidapartmententrance", "dlg_mayusapartment3_mayu1", "get_santadummy", "opn_mayusapartment3",
      "get_fabricpouch", "clk_coffeetable3note", "use_fabricpouch", "get_catmint", "get_magnet3",
      "use_magnet3", "get_sewingkit", "get_metalpaw",
      "clk_tornfish3opn", "use_catmint", "use_sewingkit", "get_toyfish",
      "use_toyfish", "get_cane", "get_emptybottle",
      "use_cane", "get_pump", "get_lollipop1", "use_pump", "use_emptybottle", "get_lubricant",
      "use_lubricant", "win_coffeetable3", "get_massivehandle", "use_massivehandle",

      // Sam's bedroom, and the office reception.
      "opn_samsbedroom3", "clk_desk3note", "get_lollipop2", "get_deerdummy", "use_santadummy", "use_deerdummy",
      "get_seamripper", "get_portablecassetterecorder3",
      // Back in the apartment with the seam ripper: the armchair's patch, its glow stick, and the storeroom that
      // the glow stick lights, whose search gives the metal leg for the award shelf.
      "use_seamripper", "get_glowstick", "use_glowstick", "opn_indarkness3", "win_indarkness3",
      "get_lollipop3", "use_metalpaw", "use_metalleg",
      "get_bulb", "get_powerbutton3", "use_bulb", "get_samkey", "get_lollipop4", "use_samkey",
      "win_bedsidetable3", "clk_bedsidetable3note", "get_unwoundcassette", "get_samdiary", "clk_vidgoforsam",
      "opn_reception3", "dlg_reception3_secretary1", "get_glue3", "get_amuletsock", "clk_fax3note", "get_fishingline", "use_amuletsock", "get_pencil",
      "get_seal3", "clk_cage3note", "get_passbase3",
      "clk_portablecasseterecorder3opn", "use_unwoundcassette", "use_powerbutton3", "use_pencil",
      "get_readycassetterecorder", "use_readycassetterecorder", "win_parrot3", "get_screws", "get_lollipop5",
      // The whole lollipop opens the sweet stand's search, which gives the tape; the fir's lights show the
      // corkscrew, the fax's drawer the hook, and the stand's rod fishes out the scissors.
      "use_lollipop", "win_stand3", "use_insulatingtape3", "get_corkscrew", "use_corkscrew", "get_hook",
      "use_fishingline", "use_hook", "get_scissors", "use_scissors", "get_secretaryphoto",
      // The blank pass, made good with the secretary's photo, the stamp and her glue, opens the door by the fax.
      "clk_passbase3opn", "use_secretaryphoto", "use_seal3", "use_glue3", "get_pass3",
      "use_samdiary_fax3", "use_pass3", "opn_startfax3", "win_startfax3",
      // Back from the office behind the fax, Sam; his diary sends him home, and the player after him.
      "clk_vidangrysam", "use_samdiary_reception3", "dlg_reception3_sam1", "clk_vidgohome",

      // Jacob's house, the kitchen and the end of the story.
      "opn_jacobshouse3", "dlg_jacobshouse3_nick4", "get_toytaxi", "clk_animshortedout", "get_amuletlightning",
      "use_amuletlightning", "get_screwdriver3", "get_fuse1", "use_screws", "use_screwdriver3", "get_babyhairpin",
      "use_babyhairpin", "get_fuse2", "get_chisel", "use_chisel", "get_bigcircle", "use_bigcircle",
      "opn_unusuallock3", "win_unusuallock3", "clk_afterhounusuallock3", "get_newgarland", "use_newgarland",
      "get_fuse3", "use_fuse",
      "opn_kitchen3", "dlg_kitchen3_parents1", "get_recipe3", "get_snowball3", "get_basil",
      "use_toytaxi", "use_snowball3", "win_widewindowsill3", "use_tack", "get_ham", "get_stainedglassrose",
      "use_stainedglassrose", "get_freshbread", "get_timer",
      "clk_recipe3opn", "use_ham", "use_freshbread", "use_basil", "get_productset",
      "use_productset", "win_makesandwich3", "get_coldsandwiches", "use_coldsandwiches", "use_timer",
      "clk_startoven", "get_daddysandwiches", "use_daddysandwiches", "clk_outro3",

  };
}
// clang-format on

// Each of these steps needs the one before it, so no order of play can bring an old task back. A goal names
// the step that meets its words where the one just before the next goal does not.
std::vector<LevelTask> StoryTasks() {
  return {
      {.start = "dlg_entrypoint_nick1", .reached = "use_hotcigarettelighter"},
      {.start = "use_taxi", .reached = "use_snowball"},
      {"clk_vidgrivvel"},
      {"dlg_toystoreyard1_jonathan1"},
      // Once he has told his story the cocoa's goal is met; the next one sends the player back to him.
      {"clk_jonathanstory"},
      {"get_icicle"},
      {"use_boltpart"},
      {"clk_snowdrift1note"},
      {"get_bunny"},
      {"dlg_toystoreyard1_jonathan3"},
      {.start = "opn_mainstreet1", .reached = "get_bone"},
      {"get_bone"},
      {"get_routecontinuation"},
      {"opn_busstop1"},
      {.start = "dlg_busstop1_driver1", .reached = "use_littlesnowman"},
      {"clk_vidsnowmandance"},
      {"opn_autopartsstore1"},
      {"clk_aftermglighting1"},
      {"get_goldcoin"},
      {"get_sparkplug"},
      {"dlg_busstop1_driver2"},
      {.start = "dlg_busstop1_driver3", .reached = "get_batteries"},
      {"get_batteries"},
      {"clk_afterhotoys1"},
      {"get_box", "use_box"},
      // Chapter 2.
      {"dlg_townsquare2_bob2"},
      {"win_forgottenstuff2"},
      {"clk_darkarchway2click"},
      {"opn_snowyalley2"},
      {"clk_aftersnowplowmg2"},
      {"clk_animclosed"},
      {"clk_aftermgdefrost2"},
      {"dlg_tailorshop2_tailor0"},
      {"dlg_tailorshop2_tailor1"},
      {"get_santacostume"},
      {"dlg_townsquare2_bob3"},
      {"get_dirtycauldron2"},
      {"get_cauldron"},
      {"dlg_townsquare2_bob4"},
      {"get_ringingbell", "use_ringingbell"},
      // Chapter 3.
      {"clk_vidintro3lvl"},
      {"clk_aftermgintercomlock3"},
      {.start = "dlg_mayusapartment3_mayu1", .reached = "use_massivehandle"},
      {"use_massivehandle"},
      {"clk_vidgoforsam"},
      {"dlg_reception3_secretary1"},
      // The diary may have gone through the fax before the pass was made, so the goal asks for the swipe
      // alone, and ends with it.
      {"get_pass3", "use_pass3"},
      {.start = "clk_vidgohome", .reached = "dlg_jacobshouse3_nick4"},
      {.start = "clk_animshortedout", .reached = "use_fuse"},
      {"use_fuse"},
      {"dlg_kitchen3_parents1"},
      {"get_daddysandwiches", "use_daddysandwiches"},
  };
}

}  // namespace sb

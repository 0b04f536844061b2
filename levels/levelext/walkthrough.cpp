#include "levels/levelext/walkthrough.h"

namespace sb {

// clang-format off
std::vector<std::string> BonusWalkthrough() {
  return {
      // The square, a year on: the townswoman, the ice sculpture and the frost.
      "opn_entrypointext", "dlg_entrypointext_townswomanext1", "get_magnetpartext1", "get_chiselext",
      "get_brokenhookext", "use_chiselext", "get_magnetpartext2", "get_emptyinkext", "use_magnetpartext",
      "get_switchext", "get_catpostmanext", "use_catpostmanext", "get_lightbulbext", "use_lightbulbext",
      "use_switchext", "opn_frostext", "win_frostext", "clk_afterhofrostext", "get_nodesbookext",
      "use_nodesbookext", "get_ropeext", "get_spokeext", "use_spokeext", "get_hookpartext",
      "clk_brokenhookextopn", "use_ropeext", "use_hookpartext", "get_ropehookext", "use_ropehookext",
      "opn_mhoropehookext", "win_mhoropehookext",

      // The mayor's office, and the riddle on the mantelpiece.
      "opn_mayorsofficeext", "dlg_mayorsofficeext_mayorext1", "get_oilext", "get_springext",
      "clk_mantelpiecenoteext", "get_travelerslampext", "clk_oldspringext", "use_springext", "get_matchesext",
      "get_lockrollerext", "use_lockrollerext", "get_cityfounderext",
      "get_drawingcompassext", "use_drawingcompassext", "use_emptyinkext", "get_architectext",
      "use_cityfounderext", "use_architectext", "win_ancientriddleext", "get_pointerext", "get_ancientplateext1",
      "clk_passageopensext", "use_pointerext", "get_wickext", "get_pawprintext", "use_pawprintext",
      "get_dungeonmapext", "get_sunfigureext", "use_sunfigureext",

      // The traveller's lamp lights the secret passage.
      "clk_travelerslampextopn", "clk_travelerslampnoteext", "use_dungeonmapext", "use_wickext", "use_oilext",
      "use_matchesext", "clk_collecttravelerlamp", "get_travelerskitext",
      "use_travelerskitext", "clk_secretpassageext",

      // Outside the park: the wall picture, and the gear that the astrolabe was missing.
      "opn_outsideparkext", "get_hairpinext", "use_hairpinext", "opn_mhowallpictureext", "win_mhowallpictureext",
      "use_wrenchext", "get_gearext", "get_mouldext", "get_flagext",
      "use_gearext", "get_moonfigureext", "get_ancientplateext2", "use_moonfigureext", "get_pumpext",
      "get_candleext",
      "use_pumpext", "get_ancientplateext3", "get_seashellext", "use_ancientplateext",
      "opn_sophisticatedlockext", "win_sophisticatedlockext",

      // The cats' town park: the sand castle, the keypad and the detective set.
      "opn_catstownparkext", "get_wirecuttersext", "get_evidenceext1", "use_wirecuttersext",
      "get_incompletedetectivesetext", "get_showelext", "get_brokenprunerext", "use_showelext", "use_mouldext",
      "use_seashellext", "use_flagext", "get_lockcodeext", "get_screwext",
      "use_lockcodeext", "clk_brickwallintext", "get_insecticideext", "get_glovesext", "use_insecticideext",
      "get_loupeext", "get_evidenceext2",
      "clk_incompletedetectivesetextopn", "clk_incompletedetectivesetextopncase", "use_glovesext",
      "use_loupeext", "get_detectivesetext",

      // The attack, Juscelina under suspicion, and her path to the houses.
      "use_detectivesetext", "clk_vidushext", "win_attackext", "get_evidenceext3", "get_diceext",
      "dlg_catstownparkext_juscelinaext1", "get_strangenoteext", "use_diceext", "get_coinext",
      "get_evidenceext4",
      "clk_brokenprunerextopn", "use_screwext", "use_coinext", "get_prunerext",
      "use_prunerext_caveentranceext", "get_flintext", "get_evidenceext5",
      "clk_strangenoteextopn", "use_candleext", "use_flintext", "clk_candleflint", "get_juscelinespathext",
      "clk_open_after_dlg_juscelina1", "use_prunerext_strangeivyext", "use_juscelinespathext",

      // The street outside the houses, and the basement.
      "opn_outsidehouseext", "get_latchext", "get_lockplateext", "use_latchext", "get_gnomeshandext",
      "get_angelext", "use_gnomeshandext", "get_tweezersext", "use_tweezersext", "get_snowflakeext",
      "use_lockplateext", "use_snowflakeext", "opn_basementext", "win_basementext", "use_doorknockerext",

      // Juscelina's house: the evidence, the notes on the table and the grumbler gnome.
      "opn_juscelinashouseext", "dlg_juscelinashouseext_juscelinaext2", "use_evidenceext",
      "dlg_juscelinashouseext_juscelinaext3", "get_brokengnomeext", "get_coilext", "use_angelext",
      "use_coilext", "get_elfgirlext", "get_polishingdiscext", "get_moulinetext1", "use_elfgirlext",
      "clk_roundtablenoteext", "clk_roundtablenote2ext", "get_goldenglueext", "get_tailorphotoext",
      "clk_brokengnomeextopn", "use_goldenglueext", "use_polishingdiscext", "get_grumblergnomeext",
      "use_grumblergnomeext", "get_nimbusext", "get_moulinetext2",
      "use_nimbusext", "win_rockingchairext", "get_cutterext", "get_heartbaseext",
      "use_cutterext", "clk_tailorswindowintext",

      // The tailor's house: the photos, the embroidery, the crystal heart and the fireflies.
      "opn_tailorshouseext", "clk_tailorshousezoomext", "get_sewingpedalext", "get_hammerext",
      "use_sewingpedalext", "get_juscelinesphotoext", "use_tailorphotoext", "use_juscelinesphotoext",
      "get_moulinetext3", "get_specialcompassext",
      "use_moulinetext", "win_embroideryext", "get_copperballext", "get_gemstoneext1", "use_copperballext",
      "get_buttonext", "get_gemstoneext2",
      "use_buttonext", "get_crystalext", "get_gemstoneext3",
      "clk_heartbaseextopn", "use_crystalext", "use_hammerext", "clk_heartbaseintext1", "clk_heartbaseintext2",
      "clk_heartbaseintext3", "get_crystalheartext",
      "use_crystalheartext", "clk_bednoteext", "get_foldingnetext", "get_whitekeyext",
      "use_foldingnetext", "get_winterfirefliesext",
      "use_winterfirefliesext", "win_sewingmachineext", "get_fairywingext", "get_gemstoneext4",
      "use_fairywingext", "get_magicpowderext", "get_residentsgiftsext1",
      "use_gemstoneext", "use_magicpowderext", "clk_specialcompassextopn", "get_magiccompasext",
      "use_magiccompasext",

      // The cave: the trap, Grisello's story and his amends.
      "opn_caveext", "get_chainext", "get_listofmischiefext", "use_chainext", "get_residentsgiftsext2",
      "get_blackkeyext", "get_spongeext", "use_whitekeyext", "use_blackkeyext", "get_mechanismhandleext",
      "get_residentsgiftsext3", "get_scissorsext", "use_mechanismhandleext", "clk_vidtrapext",
      "dlg_caveext_griselloext1", "clk_releaseext", "opn_grisellostoryext", "win_grisellostoryext",
      "use_amuletchefext", "get_frozencauldronext", "get_residentsgiftsext4", "use_frozencauldronext",
      "get_residentsgiftsext5", "get_warmwaterext",
      "clk_listofmischiefopn", "use_warmwaterext", "use_spongeext", "use_scissorsext", "get_correctionalsetext",
      "use_correctionalsetext", "clk_griselloreformsext", "dlg_caveext_griselloext2", "get_mosaicpiecesext",
      "use_mosaicpiecesext", "win_mosaicext", "clk_mosaicintext", "get_hacksawext", "use_hacksawext",
      "get_juscelinesroseext",

      // The gifts go back under the tall spruce.
      "use_residentsgiftsext", "use_juscelinesroseext", "win_placinggiftsext", "clk_outroext",
  };
}
// clang-format on

// Each task stays until the next one replaces it; none is closed by a step. A goal names the step that meets
// its words where the one just before the next goal does not.
std::vector<LevelTask> BonusTasks() {
  return {
      {"dlg_entrypointext_townswomanext1"},
      {"dlg_mayorsofficeext_mayorext1"},
      {"opn_outsideparkext"},
      {"opn_catstownparkext"},
      {"dlg_catstownparkext_juscelinaext1"},
      {"opn_outsidehouseext"},
      {.start = "dlg_juscelinashouseext_juscelinaext3", .reached = "get_tailorphotoext"},
      {"get_tailorphotoext"},
      {"opn_tailorshouseext"},
      {"clk_bednoteext"},
      {"opn_caveext"},
      {"clk_vidtrapext"},
      {"win_grisellostoryext"},
  };
}

}  // namespace sb

/*
 * Sets up the close-up of a parcel that takes a seal and an invoice in use steps and then gives up
 * a box. Both uses name the same group, whose steps list them both; its clip prints the seal on
 * the parcel and its end enables the box. The effects are built first as plain values and handed
 * to the section's steps.
 */
#include "levels/level/inventory/close_ups/close_ups.h"

namespace sb {
namespace {

using namespace steps;

constexpr char kParcel[] = "anm_lostbox1_main";
constexpr char kPiece[] = "anm_lostbox1_item";
constexpr char kSeal[] = "spr_lostbox1_seal";
constexpr char kInvoice[] = "spr_lostbox1_invoiceoriginal";
constexpr char kInvoiceShadow[] = "spr_lostbox1_invoiceoriginal_sh";
constexpr char kSealOnIcon[] = "inv_lostbox1_state_seal";
constexpr char kInvoiceOnIcon[] = "inv_lostbox1_state_invoiceoriginal";

// Captures by value, so the returned effect keeps its own copies of both strings once the
// arguments are gone.
Effect WriteLabel(const std::string& heading, const std::string& address) {
  return Effect([=](const Stage& stage) {
    stage.scene["txt_lostbox1_main_text1"].SetText(heading);
    stage.scene["txt_lostbox1_main_text2"].SetText(address);
  });
}

}  // namespace

void DefineLostBox(const Section& parcel) {
  const Effect address = WriteLabel("txt_lostbox1_note1", "txt_lostbox1_note2");
  // Both items play their clips on kPiece, so either use ends by putting it back to one common
  // pose.
  const Effect put_piece_away = Rest(kPiece, "use_seal", 0);
  const Group stamp{
      .steps = {"use_seal", "use_invoiceoriginal"},
      .show = {address, Hide(kPiece), Hide(kInvoiceShadow), Hide(kSeal), Hide(kInvoice),
               Play(kParcel, "use_seal_print", "aud_seal_print_lostbox1")},
      .end = {Rest(kParcel, "use_seal_print"), Show(kInvoiceShadow), Show(kSeal), Show(kInvoice),
              Show("inv_lostbox1_back_final"), Hide(kSealOnIcon), Hide(kInvoiceOnIcon)},
      .enables = {"spr_lostbox1_box"}};

  // Applied to the stage at once, before the opening; the address effect above is only handed on
  // to the steps.
  WriteLabel("", "")(parcel.GetStage());
  parcel.Opening();
  parcel.Use({.item = "seal",
              .need = {kParcel, "idle"},
              .clip = {.animation = kPiece, .name = "use_seal", .rests = false},
              .group = stamp,
              .end = {Show(kSealOnIcon), Show(kSeal), put_piece_away}});
  parcel.Use({.item = "invoiceoriginal",
              .need = {kParcel, "idle"},
              .clip = {.animation = kPiece, .name = "use_invoiceoriginal", .rests = false},
              .group = stamp,
              .end = {Show(kInvoice), Show(kInvoiceShadow), Show(kInvoiceOnIcon), address, put_piece_away}});
  parcel.Take({.item = "box", .flies_from = kParcel});
}

}  // namespace sb

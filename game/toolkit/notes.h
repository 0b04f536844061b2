#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "game/context.h"

namespace sb {

struct NoteOptions {
  std::string remark;  // A black-bar text, shown once the note has opened.
  Callback func_preopen;
  Callback func_open;
  Callback func_preclose;
  Callback func_close;
  std::string sfx_open = "reserved/aud_paper_open";  // "" is silence.
  std::string sfx_close = "reserved/aud_paper_close";
};

enum class NoteHover { kClosed, kOpened, kHide };

// Readable notes: a press on the small `closed` picture opens the close-up `opened` over a dark back.
// The close-up must start without input, because its input flag is what marks the note as open, and
// needs a depth above its siblings, because the back is put just below it.
class Notes : public Service {
 public:
  using Service::Service;

  // A registered note keeps its place from counting as complete until it is released.
  void NoteInit(const std::string& closed, const std::string& opened, const NoteOptions& options = {});
  void NoteRelaseLock(const std::string& closed);
  // Releases the note, and makes it vanish once it has been read.
  void NoteRemovable(const std::string& closed, Callback on_end = {});
  bool HasUnreleasedNote(const std::string& place) const;

  // Opens or closes the note and answers how long that takes; `reset` closes it at once.
  std::optional<float> NoteMDown(const std::string& closed, const std::string& opened, bool reset = false,
                                 const NoteOptions& options = {});
  void NoteMEnter(NoteHover kind);
  void NoteMLeave();
  // Closes the open note, if there is one.
  void NoteHide();

  void NoteSetActiveInScr(const std::string& closed);
  void NoteUnSetActiveInScr(const std::string& closed);

  std::string NoteOpened;                            // The close-up on screen; "" for none.
  std::map<std::string, int> notes_initialized_loc;  // Unreleased notes by place.
  std::map<std::string, bool> notesActiveInScr;

 private:
  using NotePair = std::pair<std::string, std::string>;  // Closed, opened.
  struct NotePresses {
    Handler closed;
    Handler opened;
  };

  void CreateNoteBacks();
  std::string NotePlace(const NotePair& note);
  void ShowNoteBacks(const std::string& place, float z);
  void DetachNoteBacks();
  void OpenNote(const NotePair& note, const NoteOptions& options);
  void CloseNote(const NotePair& note, const NoteOptions& options);
  void ResetNote(const NotePair& note);

  std::map<NotePair, NotePresses> notes_initialized_arr_;  // The handlers they had before.
  std::map<NotePair, std::string> note_places_;            // Where each was first opened.
  std::map<std::string, Callback> removable_notes_;
  std::map<std::string, Vec2> note_homes_;  // Where each close-up comes to rest.
};

}  // namespace sb

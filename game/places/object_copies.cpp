/*
 * Copies objects together with their handlers, and builds rows and grids out of one finished
 * member. CopyStruct works out each new member's index and offset and leaves the tree to
 * MemberCopier, which renames every indexed object on the way down and calls back into CopyObj for
 * each one that is missing. The source itself counts as the first member and is never moved.
 */
#include "game/places/object_copies.h"

#include <map>

#include "game/places/name_strings.h"

namespace sb {
namespace {

// Plain artwork inside an object has a generated name with this mark.
constexpr char kArtworkMark = '~';

// Copies the tree of a row's or a grid's first member under the names of another member.
class MemberCopier {
 public:
  MemberCopier(ObjectCopies& copies, Scene& scene, Log& log, std::string first_index)
      : copies_(copies), scene_(scene), log_(log), first_index_(std::move(first_index)) {}

  bool MayCopy(const std::string& source, int count) const {
    // The source is member one, so a count below two leaves nothing to copy.
    if (count < 2) return Fail(16, "count < 2", std::to_string(count));
    return scene_[source].Exists() || Fail(17, "fromname not exist", source);
  }

  void CopyMember(const std::string& source, const std::string& index, Vec2 offset) const {
    const Obj copy = CopyTree(source, index, scene_[source].Parent());
    // A source whose name lacks the first index maps to itself, and the offset would then shift
    // the original.
    if (copy.Name() != source) copy.SetPos(scene_[source].Pos() + offset);
  }

 private:
  Obj CopyTree(const std::string& source, const std::string& index, const std::string& parent) const {
    const std::string name = Indexed(source, index);
    // An existing object is kept as it is, but its children are still visited, so missing parts
    // below it are filled in. Artwork is cloned only into new objects; otherwise a repeated call
    // would clone it again.
    const bool is_new = !scene_[name].Exists();
    if (is_new) copies_.CopyObj(source, name, KindByPrefix(source), parent);
    for (const std::string& child : scene_[source].Children()) {
      if (!child.starts_with(kArtworkMark)) {
        CopyTree(child, index, name);
      } else if (is_new) {
        // The owner's name is appended to keep artwork names apart between members: "~a" inside
        // obj_2 becomes "~a~obj_2".
        scene_.Clone(
            child, [&](const std::string& part) { return part + kArtworkMark + name; }, name);
      }
    }
    return scene_[name];
  }

  // The index is the end of a name's last digits.
  std::string Indexed(std::string name, const std::string& index) const {
    // Text after the digits survives: with first index "1" and index "2", "spr_cell_1_glow"
    // becomes "spr_cell_2_glow". A name without digits makes npos + 1 wrap to 0, so the part
    // compared is empty and the name comes back unchanged.
    const std::size_t end = name.find_last_of("0123456789") + 1;
    if (!name.substr(0, end).ends_with(first_index_)) return name;
    return name.replace(end - first_index_.size(), first_index_.size(), index);
  }

  ObjectKind KindByPrefix(const std::string& name) const {
    static const std::map<std::string, ObjectKind> kKinds = {{"obj", ObjectKind::kNode},
                                                             {"spr", ObjectKind::kSprite},
                                                             {"fx", ObjectKind::kParticles},
                                                             {"txt", ObjectKind::kText},
                                                             {"anm", ObjectKind::kAnimation}};
    const std::string prefix = NameParts::Prefix(name);
    if (const auto found = kKinds.find(prefix); found != kKinds.end()) return found->second;
    // An unknown prefix is reported but does not stop the copy; the object becomes a plain node.
    Fail(18, "struct contains wrong prefix childs, registrate conversion rules", prefix + " in " + name);
    log_.Trace(name + " copied as obj");
    return ObjectKind::kNode;
  }

  // Returns false so that a check can report and refuse in one expression.
  bool Fail(int number, const std::string& text, const std::string& value) const {
    log_.Trace("Error " + std::to_string(number) + " in ld.CopyStruct: " + text + "; " + value);
    return false;
  }

  ObjectCopies& copies_;
  Scene& scene_;
  Log& log_;
  const std::string first_index_;
};

}  // namespace

Obj ObjectCopies::ObjCreate(const std::string& name, ObjectKind kind, const std::string& parent,
                            const Properties& properties) {
  return scene.Create(name, kind, parent).Set(properties);
}

Obj ObjectCopies::CopyObj(const std::string& source, const std::string& target, ObjectKind kind,
                          const std::string& parent) {
  const Obj original = scene[source];
  const Obj copy = scene.Create(target, kind, parent);
  // A missing source still yields the new object, without properties or handlers, so callers get a
  // handle in both cases.
  if (!original.Exists()) {
    engine.log.Trace("Error in CopyObj: fromname not exist; " + source);
    return copy;
  }
  for (int index = 0; index < kEventCount; ++index) {
    const auto event = static_cast<Event>(index);
    copy.SetHandler(event, original.GetHandler(event));
  }
  return copy.Set(original.GetAll());
}

void ObjectCopies::CopyStruct(const std::string& source, int count, int step_x) {
  const MemberCopier copier(*this, scene, engine.log, "1");
  if (!copier.MayCopy(source, count)) return;
  for (int member = 1; member < count; ++member) {
    // With a count of 3 and a step of 50, members 2 and 3 stand 50 and 100 to the side of the
    // source.
    copier.CopyMember(source, std::to_string(member + 1), Vec2(member * step_x, 0));
  }
}

void ObjectCopies::CopyStruct(const std::string& source, const CopyGrid& grid) {
  const MemberCopier copier(*this, scene, engine.log, "1_1");
  // The rows are tested because two negative sizes would multiply to a positive count. Zero
  // columns give a count of 0, which MayCopy refuses before the divisions below.
  const int count = grid.rows > 0 ? grid.rows * grid.columns : 0;
  if (!copier.MayCopy(source, count)) return;
  for (int member = 1; member < count; ++member) {
    // Members are numbered row by row from 0: with 3 columns, member 4 is row 1, column 1, so its
    // index is "2_2" and it lies one step away in both directions.
    const int row = member / grid.columns;
    const int column = member % grid.columns;
    copier.CopyMember(source, std::to_string(row + 1) + "_" + std::to_string(column + 1),
                      Vec2(column * grid.step_x, row * grid.step_y));
  }
}

}  // namespace sb

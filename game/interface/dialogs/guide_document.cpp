/*
 * Turns the strategy guide's XML into flat lists of contents entries and pages. Parse reads the
 * contents first, because each chapter then looks up its entry by title to store its first page
 * number. FormatGuideText prepares the text of each page.
 */
#include "game/interface/dialogs/guide_document.h"

#include <algorithm>
#include <pugixml.hpp>

namespace sb {
namespace {

constexpr std::string_view kItemDivider = "&nl&";
constexpr std::string_view kNoBullet = "{{-}}";

// With the resource "assets/guide/guide.xml", the source "salt.jpg" becomes
// "assets/guide/screens/salt".
std::string PicturePath(const std::string& resource, const std::string& source) {
  return resource.substr(0, resource.rfind('/')) + "/screens/" + source.substr(0, source.rfind('.'));
}

}  // namespace

GuideDocument GuideDocument::Parse(std::string_view xml, const std::string& resource) {
  GuideDocument guide;
  pugi::xml_document file;
  if (!file.load_buffer(xml.data(), xml.size())) return guide;

  const pugi::xml_node root = file.child("guide");
  guide.toc_header = root.child("toc").attribute("header").value();
  for (const pugi::xml_node title : root.child("toc").children("chapter")) {
    guide.toc_data.push_back({title.child_value()});
  }
  for (const pugi::xml_node chapter : root.children("chapter")) {
    const std::string header = chapter.attribute("header").value();
    const auto entry = std::ranges::find(guide.toc_data, header, &TocEntry::text);
    // Read before the chapter's own pages are added: with 3 pages stored, it starts at page 4. Of
    // several entries with one title, only the first is linked.
    if (entry != guide.toc_data.end()) entry->page = static_cast<int>(guide.pages_data.size()) + 1;

    for (const pugi::xml_node source : chapter.children("page")) {
      // The reference holds only until the next page is added, so the images are filled in within
      // the same pass.
      Page& page =
          guide.pages_data.emplace_back(Page{header, FormatGuideText(source.child_value("text")), {}});
      for (const pugi::xml_node image : source.children("image")) {
        page.images.push_back(PicturePath(resource, image.attribute("src").value()));
      }
    }
  }
  return guide;
}

// "A&nl&B&nl&{{-}}C" gives the lines "- A", "- B" and "   C". The marker counts only after a
// divider, and an empty text still gives one bullet.
std::string FormatGuideText(std::string_view text) {
  std::string lines = "- ";
  for (std::size_t end = text.find(kItemDivider); end != std::string_view::npos;
       end = text.find(kItemDivider)) {
    lines += text.substr(0, end);
    text.remove_prefix(end + kItemDivider.size());
    const bool continues = text.starts_with(kNoBullet);
    if (continues) text.remove_prefix(kNoBullet.size());
    lines += continues ? "\n   " : "\n- ";
  }
  return lines += text;
}

}  // namespace sb

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

// The strategy guide's content, ready to be shown. It is stored as XML:
//
//   <guide>
//     <toc header="Contents"><chapter>The bus stop</chapter></toc>
//     <chapter header="The bus stop">
//       <page><text>Take the scoop.&amp;nl&amp;Dig in the salt.</text><image src="salt.jpg"/></page>
//     </chapter>
//   </guide>
struct GuideDocument {
  struct TocEntry {
    std::string text;
    int page = 0;  // The chapter's first page, from 1; 0 when no chapter has this title.
  };
  struct Page {
    std::string header;
    std::string text;
    std::vector<std::string> images;  // Named pictures.
  };

  // What is not well-formed gives an empty guide. Pictures lie in "screens/" beside `resource`.
  static GuideDocument Parse(std::string_view xml, const std::string& resource);

  std::string toc_header;
  std::vector<TocEntry> toc_data;
  std::vector<Page> pages_data;
};

// One bulleted line for each item between "&nl&". An item that begins with "{{-}}" continues the one before.
std::string FormatGuideText(std::string_view text);

}  // namespace sb

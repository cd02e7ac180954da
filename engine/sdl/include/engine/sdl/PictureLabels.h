#pragma once
// What the window's placeholder for a missing picture says: a table that the game's content
// fills, one row for each picture, giving the short word a player would use for what the picture
// shows and how loudly it is drawn.
//
// The table is UTF-8 text, one row a line (LF or CRLF), cells separated by commas (a cell holds
// no comma and no quotes; blanks around a cell are dropped). The first line is the header
// "picture,node,word,kind"; lines that are empty or start with "#" are skipped.
//
//   picture  the picture's file name without its folder ("BedView_touch.png")
//   node     "" for every node that shows the picture; a node's name for that node only, where one
//            picture stands for different things (a row for the node wins over the picture's)
//   word     what a player calls the thing ("guitar", "coin slot", "marks on the stones")
//   kind     object      a thing of the view: the word large, the node's and the file's name small
//            background  the view's backdrop: drawn quietly, no large word
//            bar         a strip along the screen's edge (header, footer, the view's top and
//                        bottom bars): drawn quietly, no large word
//            frame       a box around something else (an inventory slot, a dial's body): its
//                        edge and a faint fill, so what lies inside it stays in sight
//            state       a small picture that shows a state of the view and takes no tap: a flat
//                        chip without an edge, the word small
//            blank       a transparent picture: nothing is drawn
//
// An object needs its word; the other kinds may leave it empty. A row that breaks these rules
// (a missing cell, an unknown kind, an empty picture, an object without a word, a second row for
// the same picture and node) is logged with its line and left out, so its picture is drawn as a
// picture without a row is: labelled with its node's name.
#include <string>
#include <unordered_map>

namespace engine::sdl {

class PictureLabels {
public:
    enum class Kind { OBJECT, BACKGROUND, BAR, FRAME, STATE, BLANK };
    struct Label {
        std::string word;
        Kind kind = Kind::OBJECT;
    };

    /// Reads the table; each row that cannot be read is logged as "<source> line N: ..." and left
    /// out. A text without the header gives an empty table (logged).
    static PictureLabels parse(const std::string& text, const std::string& source);
    /// Reads the file through Files (a relative name through the search paths, then the resource
    /// root); a file that is missing or cannot be read gives an empty table (logged).
    static PictureLabels load(const std::string& file);

    /// The row for this node of the picture, else the picture's own row; null when there is none.
    /// The picture may carry a folder ("ObjectLayers/a.png" finds the row of "a.png").
    const Label* find(const std::string& picture, const std::string& node) const;
    bool empty() const { return _rows.empty(); }
    size_t size() const { return _rows.size(); }
    /// Where the rows came from ("" when none were read).
    const std::string& source() const { return _source; }

    /// "object", "background", ...; kindOf gives false for any other text.
    static const char* kindName(Kind kind);
    static bool kindOf(const std::string& text, Kind& out);

private:
    std::unordered_map<std::string, Label> _rows;  // key: picture '\x1f' node
    std::string _source;
};

}  // namespace engine::sdl

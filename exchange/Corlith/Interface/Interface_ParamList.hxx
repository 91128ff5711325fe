// A list of file parameters numbered from 1, shared by handle: the whole
// parameter list of a file, read in place by the readers of the entities.
//
// SetValue beyond the end extends the list with empty parameters; Value and
// ChangeValue outside 1..Length raise Standard_OutOfRange.
//
// A packed list (SetPacked) keeps each parameter appended to it in a few
// bytes (its kind, the record it designates, its text) and makes the
// parameter objects of a page when one of them is first read: a list that is
// read once, in order, and released as it is read holds little more than
// its texts.  Values, changes and releases behave as in a plain list.
//
// View reads a parameter without making any object: a packed one is read in
// place where it is stored (a reader going forward through the list, as the
// readers of the entities do, steps from the parameter read before), any
// other from its object.  A view stays valid until the list changes or
// releases that parameter.
#ifndef Interface_ParamList_HeaderFile
#define Interface_ParamList_HeaderFile

#include <Interface_FileParameter.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_BlockDeleter.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

DEFINE_STANDARD_HANDLE(Interface_ParamList, MMgt_TShared)

class Interface_ParamList : public MMgt_TShared
{
public:
  // An empty list with room for theReserve parameters.
  Standard_EXPORT explicit Interface_ParamList(const Standard_Integer theReserve = 0);

  Standard_Integer Length() const noexcept { return myLength; }
  Standard_Integer Lower() const noexcept { return 1; }
  Standard_Integer Upper() const noexcept { return Length(); }

  const Interface_FileParameter& Value(const Standard_Integer theIndex) const
  {
    check(theIndex);
    return at(theIndex);
  }
  Interface_FileParameter& ChangeValue(const Standard_Integer theIndex)
  {
    check(theIndex);
    return at(theIndex);
  }
  const Interface_FileParameter& operator()(const Standard_Integer theIndex) const { return Value(theIndex); }

  // A parameter as read in place: its text (terminated), the length of its
  // text, its kind and the record it designates, named as in
  // Interface_FileParameter.
  struct ParamView
  {
    Standard_CString    myText;
    Standard_Integer    myLength;
    Interface_ParamType myType;
    Standard_Integer    myNument;

    Standard_CString    CValue() const noexcept { return myText; }
    Standard_Integer    Length() const noexcept { return myLength; }
    Interface_ParamType ParamType() const noexcept { return myType; }
    Standard_Integer    EntityNumber() const noexcept { return myNument; }
  };

  // Parameter theIndex read in place (Standard_OutOfRange outside the list,
  // as for Value).
  ParamView View(const Standard_Integer theIndex) const
  {
    check(theIndex);
    const unsigned                                    aRank = static_cast<unsigned>(theIndex - 1);
    const std::unique_ptr<Interface_FileParameter[]>& aPage = myPages[aRank >> THE_PAGE_SHIFT];
    if (aPage)
    {
      const Interface_FileParameter& aParam = aPage[aRank & (THE_PAGE_SIZE - 1)];
      return ParamView{aParam.CValue(), aParam.Length(), aParam.ParamType(), aParam.EntityNumber()};
    }
    // The parameter read last again, or the one after it.
    if (myCursor.myRank == aRank)
      return myCursor.myView;
    if (myCursor.myRank + 1 == aRank && myCursor.myRank != THE_NO_CURSOR
        && myCursor.myNext < myBlockUsed[myCursor.myBlock])
    {
      setCursor(aRank, myCursor.myBlock, myCursor.myNext);
      return myCursor.myView;
    }
    return packedView(aRank);
  }

  // Parameters theFirst .. theFirst + theNb - 1 read in place into theViews,
  // as View reads each of them (Standard_OutOfRange when one is outside the
  // list, nothing read then); the last one read becomes the one later views
  // step from.
  Standard_EXPORT void Views(const Standard_Integer theFirst, const Standard_Integer theNb, ParamView* theViews) const;

  // Makes parameter theIndex (in the list) a place from which later views
  // step: a reader that reads a range several times from its start calls it
  // with the start of the range.  Nothing else changes.
  Standard_EXPORT void SetMark(const Standard_Integer theIndex) const;

  // Sets parameter theIndex (from 1), extending the list when needed.
  Standard_EXPORT void SetValue(const Standard_Integer theIndex, const Interface_FileParameter& theParam);

  // Appends a parameter and gives its index.
  Standard_Integer Append(const Interface_FileParameter& theParam)
  {
    grow() = theParam;
    return Length();
  }
  Standard_Integer Append(Interface_FileParameter&& theParam)
  {
    grow() = std::move(theParam);
    return Length();
  }
  // Appends the parameter made of the first theLength characters of theValue,
  // of kind theType, designating record theNument; gives its index.  Inline
  // in the lexers that append millions of parameters.
  [[gnu::always_inline]] Standard_Integer Append(const char*               theValue,
                          const Standard_Integer    theLength,
                          const Interface_ParamType theType,
                          const Standard_Integer    theNument)
  {
    if (myIsPacked)
    {
      // The usual parameter, a short text inside a page whose objects are
      // not made and fitting on the last block, is written here; any other
      // by appendPacked.
      const Standard_Integer aLength = theValue != nullptr && theLength > 0 ? theLength : 0;
      const std::size_t      aSize   = headSize(aLength, theNument) + static_cast<std::size_t>(aLength) + 1;
      if (aLength < THE_LONG && (static_cast<unsigned>(myLength) & (THE_PAGE_SIZE - 1)) != 0
          && myBlockUsed.back() + aSize <= myBlockSize.back() && !myPages.back())
      {
        std::size_t& aUsed = myBlockUsed.back();
        char*        aText = writeHead(myBlocks.back().get() + aUsed, theType, theNument, aLength);
        CopyShort(aText, theValue, static_cast<std::size_t>(aLength));
        aText[aLength] = '\0';
        myLastPlace    = Place{static_cast<std::uint32_t>(myBlocks.size() - 1), static_cast<std::uint32_t>(aUsed)};
        aUsed += aSize;
        return ++myLength;
      }
      return appendPacked(theValue, theLength, theType, theNument);
    }
    Interface_FileParameter& aParam = grow();
    aParam.Init(theValue, theLength, theType);
    aParam.SetEntityNumber(theNument);
    return Length();
  }

  // Copies theNb bytes; the short texts that make nearly all parameters are
  // copied without a call (for the stores of parameter texts).
  static void CopyShort(char* theTo, const char* theFrom, const std::size_t theNb) noexcept
  {
    if (theNb > 16)
      std::memcpy(theTo, theFrom, theNb);
    else if (theNb >= 8)
    {
      std::memcpy(theTo, theFrom, 8);
      std::memcpy(theTo + theNb - 8, theFrom + theNb - 8, 8);
    }
    else if (theNb >= 4)
    {
      std::memcpy(theTo, theFrom, 4);
      std::memcpy(theTo + theNb - 4, theFrom + theNb - 4, 4);
    }
    else
      for (std::size_t i = 0; i < theNb; ++i)
        theTo[i] = theFrom[i];
  }

  // Appends the first theLength characters of theText to the text of the
  // last parameter (nothing on an empty list).
  Standard_EXPORT void AppendToLast(const char* theText, const Standard_Integer theLength);

  // Makes this empty list a packed one (nothing on a list that holds
  // parameters).
  Standard_EXPORT void SetPacked();
  Standard_Boolean     IsPacked() const noexcept { return myIsPacked; }

  Standard_EXPORT void Clear();

  // Parameters 1..theIndex will not be read again: the pages they fill
  // alone are freed, and reading them raises Standard_OutOfRange.
  Standard_EXPORT void ReleaseTo(const Standard_Integer theIndex);

  DEFINE_STANDARD_RTTI(Interface_ParamList)

private:
  // Parameters are kept in pages that never move: a list of millions of
  // parameters grows without copying them, and references stay valid.
  static constexpr int THE_PAGE_SHIFT = 8;
  static constexpr int THE_PAGE_SIZE  = 1 << THE_PAGE_SHIFT;

  void check(const Standard_Integer theIndex) const
  {
    if (theIndex <= myReleased || theIndex > Length())
      Standard_OutOfRange::Raise("Interface_ParamList : index out of range");
  }

  Interface_FileParameter& at(const Standard_Integer theIndex) const
  {
    const unsigned                                  aRank = static_cast<unsigned>(theIndex - 1);
    const std::unique_ptr<Interface_FileParameter[]>& aPage = myPages[aRank >> THE_PAGE_SHIFT];
    if (!aPage)
      makePage(aRank >> THE_PAGE_SHIFT);
    return aPage[aRank & (THE_PAGE_SIZE - 1)];
  }

  // The new last parameter, empty.
  Interface_FileParameter& grow()
  {
    if (myIsPacked)
    {
      Append("", 0, Interface_ParamMisc, 0);
      return at(myLength);
    }
    if ((myLength & (THE_PAGE_SIZE - 1)) == 0 && static_cast<std::size_t>(myLength >> THE_PAGE_SHIFT) == myPages.size())
      myPages.emplace_back(new Interface_FileParameter[THE_PAGE_SIZE]);
    ++myLength;
    return at(myLength);
  }

  // Packed storage: each parameter is a header byte (its kind, and whether
  // a record number follows), the record number (4 bytes) when not 0, the
  // length of its text (1 byte, or 255 and 4 bytes) and the text, in
  // blocks that a parameter never straddles; the text is followed by a
  // zero, so that it is read in place.
  struct Place
  {
    std::uint32_t myBlock;
    std::uint32_t myOffset;
  };

  // The bytes before the text of a packed parameter.
  static std::size_t headSize(const Standard_Integer theLength, const Standard_Integer theNument) noexcept
  {
    return 1 + (theNument != 0 ? 4 : 0) + (theLength < THE_LONG ? 1 : 5);
  }
  // Writes the bytes before the text (as decode reads them); gives the place
  // of the text.
  static char* writeHead(char*                     theTo,
                         const Interface_ParamType theType,
                         const Standard_Integer    theNument,
                         const Standard_Integer    theLength) noexcept
  {
    *theTo++ = static_cast<char>((static_cast<unsigned char>(theType) & THE_TYPE_MASK) | (theNument != 0 ? THE_HAS_NUMBER : 0));
    if (theNument != 0)
    {
      std::memcpy(theTo, &theNument, 4);
      theTo += 4;
    }
    if (theLength < THE_LONG)
      *theTo++ = static_cast<char>(theLength);
    else
    {
      *theTo++ = static_cast<char>(THE_LONG);
      std::memcpy(theTo, &theLength, 4);
      theTo += 4;
    }
    return theTo;
  }

  // A parameter that does not take the usual road of Append: the first of
  // a page, one on a page whose objects are made, one that needs a new block.
  Standard_EXPORT Standard_Integer appendPacked(const char*               theValue,
                                                const Standard_Integer    theLength,
                                                const Interface_ParamType theType,
                                                const Standard_Integer    theNument);
  // Room for theSize bytes at the end of the last block, or in a new block
  // of at least theBlockSize bytes.
  Place place(const std::size_t theSize, const std::size_t theBlockSize);
  // Makes the parameter objects of page thePage from the packed storage.
  Standard_EXPORT void makePage(const unsigned thePage) const;
  // The packed parameter of rank theRank (from 0), whose page is not made;
  // it becomes the cursor.
  Standard_EXPORT ParamView packedView(const unsigned theRank) const;

  static constexpr unsigned char THE_TYPE_MASK  = 0x0F;
  static constexpr unsigned char THE_HAS_NUMBER = 0x10;
  static constexpr unsigned char THE_LONG       = 255; // the length follows on 4 bytes

  // Reads the packed parameter at theFrom into theView (field by field, so
  // that the view is read back at once); gives the bytes it takes.
  static std::uint32_t decode(const char* theFrom, ParamView& theView) noexcept
  {
    const char*         aFrom = theFrom;
    const unsigned char aHead = static_cast<unsigned char>(*aFrom++);
    theView.myType            = static_cast<Interface_ParamType>(aHead & THE_TYPE_MASK);
    Standard_Integer aNument  = 0;
    if ((aHead & THE_HAS_NUMBER) != 0)
    {
      std::memcpy(&aNument, aFrom, 4);
      aFrom += 4;
    }
    theView.myNument         = aNument;
    Standard_Integer aLength = static_cast<unsigned char>(*aFrom++);
    if (aLength == THE_LONG)
    {
      std::memcpy(&aLength, aFrom, 4);
      aFrom += 4;
    }
    theView.myLength = aLength;
    theView.myText   = aFrom;
    return static_cast<std::uint32_t>(aFrom - theFrom) + static_cast<std::uint32_t>(aLength) + 1;
  }
  static ParamView decode(const char* theFrom) noexcept
  {
    ParamView aView;
    decode(theFrom, aView);
    return aView;
  }

  // A packed parameter read: its rank (THE_NO_CURSOR for none), its place,
  // the place after it and its view.
  static constexpr unsigned THE_NO_CURSOR = ~0u;
  struct Cursor
  {
    unsigned      myRank = THE_NO_CURSOR;
    std::uint32_t myBlock  = 0;
    std::uint32_t myOffset = 0;
    std::uint32_t myNext   = 0;
    ParamView     myView{"", 0, Interface_ParamVoid, 0};
  };

  // The cursor becomes the parameter of rank theRank at theOffset of block
  // theBlock.
  void setCursor(const unsigned theRank, const std::uint32_t theBlock, const std::uint32_t theOffset) const noexcept
  {
    const std::uint32_t aSize = decode(myBlocks[theBlock].get() + theOffset, myCursor.myView);
    myCursor.myRank     = theRank;
    myCursor.myBlock    = theBlock;
    myCursor.myOffset   = theOffset;
    myCursor.myNext     = theOffset + aSize;
  }
  void dropCursors() const noexcept
  {
    myCursor.myRank = THE_NO_CURSOR;
    myMark.myRank   = THE_NO_CURSOR;
  }

  mutable std::vector<std::unique_ptr<Interface_FileParameter[]>> myPages;
  Standard_Integer                                                myLength   = 0;
  Standard_Integer                                                myReleased = 0; // leading parameters freed

  Standard_Boolean                                myIsPacked = Standard_False;
  std::vector<Standard_BlockDeleter::Block<char>> myBlocks;
  std::vector<std::size_t>                        myBlockUsed;
  std::vector<std::size_t>                        myBlockSize;
  std::size_t                                     myBlocksFreed = 0; // leading blocks freed
  std::vector<Place>                              myPageStarts;      // the first parameter of each page
  Place                                           myLastPlace{0, 0}; // the last parameter
  // The packed parameter read last and the one marked, from which the next
  // ones are found.
  mutable Cursor myCursor;
  mutable Cursor myMark;
};

#endif

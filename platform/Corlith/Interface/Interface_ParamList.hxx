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
#ifndef Interface_ParamList_HeaderFile
#define Interface_ParamList_HeaderFile

#include <Interface_FileParameter.hxx>
#include <MMgt_TShared.hxx>
#include <Standard_OutOfRange.hxx>

#include <cstdint>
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
  // of kind theType, designating record theNument; gives its index.
  Standard_Integer Append(const char*               theValue,
                          const Standard_Integer    theLength,
                          const Interface_ParamType theType,
                          const Standard_Integer    theNument)
  {
    if (myIsPacked)
      return appendPacked(theValue, theLength, theType, theNument);
    Interface_FileParameter& aParam = grow();
    aParam.Init(theValue, theLength, theType);
    aParam.SetEntityNumber(theNument);
    return Length();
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
      appendPacked("", 0, Interface_ParamMisc, 0);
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
  // blocks that a parameter never straddles.
  struct Place
  {
    std::uint32_t myBlock;
    std::uint32_t myOffset;
  };

  Standard_EXPORT Standard_Integer appendPacked(const char*               theValue,
                                                const Standard_Integer    theLength,
                                                const Interface_ParamType theType,
                                                const Standard_Integer    theNument);
  // Room for theSize bytes at the end of the last block, or in a new block
  // of at least theBlockSize bytes.
  Place place(const std::size_t theSize, const std::size_t theBlockSize);
  // Makes the parameter objects of page thePage from the packed storage.
  Standard_EXPORT void makePage(const unsigned thePage) const;

  mutable std::vector<std::unique_ptr<Interface_FileParameter[]>> myPages;
  Standard_Integer                                                myLength   = 0;
  Standard_Integer                                                myReleased = 0; // leading parameters freed

  Standard_Boolean                     myIsPacked = Standard_False;
  std::vector<std::unique_ptr<char[]>> myBlocks;
  std::vector<std::size_t>             myBlockUsed;
  std::vector<std::size_t>             myBlockSize;
  std::size_t                          myBlocksFreed = 0; // leading blocks freed
  std::vector<Place>                   myPageStarts;      // the first parameter of each page
  Place                                myLastPlace{0, 0}; // the last parameter
};

#endif

// The raw parameters of an entity that no module reads: each parameter has
// a kind (Interface_ParamType) and is either a literal text or an entity.
//
// Parameters are numbered from 1.  A number outside 1..NbParams raises
// Standard_OutOfRange.  ParamValue of an entity parameter, and ParamEntity of
// a literal, give a null handle.
#ifndef Interface_UndefinedContent_HeaderFile
#define Interface_UndefinedContent_HeaderFile

#include <Interface_EntityList.hxx>
#include <Interface_ParamType.hxx>
#include <MMgt_TShared.hxx>
#include <TCollection_HAsciiString.hxx>

#include <memory>
#include <vector>

class Interface_CopyTool;

DEFINE_STANDARD_HANDLE(Interface_UndefinedContent, MMgt_TShared)

class Interface_UndefinedContent : public MMgt_TShared
{
public:
  Standard_EXPORT Interface_UndefinedContent();
  Standard_EXPORT Interface_UndefinedContent(const Interface_UndefinedContent& theOther);
  Standard_EXPORT Interface_UndefinedContent& operator=(const Interface_UndefinedContent& theOther);
  Standard_EXPORT ~Interface_UndefinedContent() override;

  // A new empty content with room for theNbParams parameters and literals
  // of theNbChars characters in all (each with its terminating NUL), taken
  // in the same block as the content itself.
  Standard_EXPORT static Handle(Interface_UndefinedContent) NewWithRoom(const Standard_Integer theNbParams,
                                                                        const Standard_Integer theNbChars);

  Standard_Integer NbParams() const noexcept { return myNbParams; }
  Standard_EXPORT Standard_Integer NbLiterals() const;

  // The kind, entity and text of parameter theNum; true when it is an entity.
  Standard_EXPORT Standard_Boolean ParamData(const Standard_Integer            theNum,
                                             Interface_ParamType&              theType,
                                             Handle(Standard_Transient)&       theEnt,
                                             Handle(TCollection_HAsciiString)& theValue) const;
  Standard_EXPORT Interface_ParamType              ParamType(const Standard_Integer theNum) const;
  Standard_EXPORT Standard_Boolean                 IsParamEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(Standard_Transient)       ParamEntity(const Standard_Integer theNum) const;
  Standard_EXPORT Handle(TCollection_HAsciiString) ParamValue(const Standard_Integer theNum) const;

  // Makes room for theNb parameters (of which theNbLiterals literals).
  Standard_EXPORT void Reservate(const Standard_Integer theNb, const Standard_Integer theNbLiterals);
  // Makes room for literals of theNbChars characters in all, to be added by
  // AddLiteral from a text.
  Standard_EXPORT void ReservateTexts(const Standard_Integer theNbChars);
  Standard_EXPORT void RemoveParam(const Standard_Integer theNum);

  Standard_EXPORT void AddLiteral(const Interface_ParamType theType, const Handle(TCollection_HAsciiString)& theValue);
  // A literal given by the first theLength characters of theText, kept in
  // the content's own text store (no string object per parameter);
  // ParamValue then gives a new string holding that text.
  Standard_EXPORT void AddLiteral(const Interface_ParamType theType,
                                  const char*               theText,
                                  const Standard_Integer    theLength);
  // A literal to append: the first myLength characters of myText.
  struct Literal
  {
    Standard_CString    myText;
    Standard_Integer    myLength;
    Interface_ParamType myType;
  };
  // Appends theNb literals in order, each as AddLiteral from a text does.
  Standard_EXPORT void AddLiterals(const Literal* theLiterals, const Standard_Integer theNb);
  Standard_EXPORT void AddEntity(const Interface_ParamType theType, const Handle(Standard_Transient)& theEnt);
  Standard_EXPORT void SetLiteral(const Standard_Integer                  theNum,
                                  const Interface_ParamType               theType,
                                  const Handle(TCollection_HAsciiString)& theValue);
  Standard_EXPORT void SetEntity(const Standard_Integer            theNum,
                                 const Interface_ParamType         theType,
                                 const Handle(Standard_Transient)& theEnt);
  // Keeps the kind.
  Standard_EXPORT void SetEntity(const Standard_Integer theNum, const Handle(Standard_Transient)& theEnt);

  // The entity parameters, in order.
  Standard_EXPORT Interface_EntityList EntityList() const;
  // Appends the entity parameters, in order, to theIter.
  Standard_EXPORT void FillEntities(Interface_EntityIterator& theIter) const;
  // Removes every parameter and gives back the room they took.
  Standard_EXPORT void Clear() noexcept;

  // Becomes a copy of theOther: every parameter, each entity parameter
  // replaced by its copy from theTC (Transferred).  Literal texts are copied
  // into new strings.
  Standard_EXPORT void GetFromAnother(const Handle(Interface_UndefinedContent)& theOther, Interface_CopyTool& theTC);

  DEFINE_STANDARD_RTTI(Interface_UndefinedContent)

private:
  // What a parameter holds.
  enum Kind : unsigned char
  {
    Kind_Text,   // a literal in the text store, from myIndex, terminated
    Kind_String, // a literal given as a string object (or null), at myIndex in the objects
    Kind_Entity  // an entity, at myIndex in the objects
  };

  // A parameter as the operations see it.
  struct Param
  {
    Standard_Integer myIndex;
    unsigned char    myType;
    Kind             myKind;
  };

  inline Param paramAt(const std::size_t theRank) const noexcept;
  // Stores theParam at theRank, in the wide form when its index or type needs it.
  inline void setParamAt(const std::size_t theRank, const Param& theParam);
  // Rank of parameter theNum, or Standard_OutOfRange.  These helpers are
  // defined, inline, where they are used: in the source of the class.
  inline std::size_t rankOf(const Standard_Integer theNum) const;
  // Where the texts begin in the block.
  std::size_t textOffset() const noexcept
  {
    return static_cast<std::size_t>(myParamCapacity) * (myIsWide ? 8 : 3);
  }

  inline const Handle(Standard_Transient)& object(const Param& theParam) const;
  // A new object slot holding theObject; gives its index.
  Standard_Integer newObject(const Handle(Standard_Transient)& theObject);
  // Parameter theRank designates theObject (a new object slot, or its own).
  void setObject(const std::size_t                 theRank,
                 const Interface_ParamType         theType,
                 const Handle(Standard_Transient)& theObject,
                 const Kind                        theKind);
  void appendParam(const Param& theParam);
  void appendObject(const Interface_ParamType theType, const Handle(Standard_Transient)& theObject, const Kind theKind);
  // Appends a literal kept in the text store (a string object beyond what
  // offsets can address).
  void appendText(const Interface_ParamType theType, const char* theText, const Standard_Integer theLength);
  Handle(TCollection_HAsciiString) value(const Param& theParam) const;

  // Room for theNbParams parameters and theNbChars characters in all: the
  // store grows by doubling (reserveStore) or to exactly that (reserveRoom,
  // which only records it when there is no block yet).
  void reserveStore(const std::size_t theNbParams, const std::size_t theNbChars);
  void reserveRoom(const std::size_t theNbParams, const std::size_t theNbChars);
  // Moves the store to a block of the given capacities, in the wide form
  // when asked or when the capacities need it.
  void relayout(const std::size_t theParamCapacity, const std::size_t theTextCapacity, const bool theWide);
  void freeStore() noexcept;
  void swap(Interface_UndefinedContent& theOther) noexcept;

  // The parameters and the texts share one block: the parameters first, in
  // 3 bytes each while every index stays below 65536 and every type below 64
  // (narrow form), else in 8 bytes (wide form), then the texts.  Without a block, the capacities
  // are those asked for the first one.  A block made with the content
  // (NewWithRoom) is part of it: it is left, not freed, when the store moves.
  Standard_Integer                                         myNbParams      = 0;
  char*                                                    myStore         = nullptr;
  Standard_Integer                                         myParamCapacity = 0;
  Standard_Integer                                         myTextLength    = 0;
  Standard_Integer                                         myTextCapacity  = 0;
  bool                                                     myIsWide        = false;
  bool                                                     myIsInline      = false;
  std::unique_ptr<std::vector<Handle(Standard_Transient)>> myObjects; // entities and string objects
};

#endif

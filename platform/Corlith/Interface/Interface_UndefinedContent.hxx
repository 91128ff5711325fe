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

#include <string>
#include <vector>

class Interface_CopyTool;

DEFINE_STANDARD_HANDLE(Interface_UndefinedContent, MMgt_TShared)

class Interface_UndefinedContent : public MMgt_TShared
{
public:
  Standard_EXPORT Interface_UndefinedContent();

  Standard_Integer NbParams() const noexcept { return static_cast<Standard_Integer>(myParams.size()); }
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

  // Becomes a copy of theOther: every parameter, each entity parameter
  // replaced by its copy from theTC (Transferred).  Literal texts are copied
  // into new strings.
  Standard_EXPORT void GetFromAnother(const Handle(Interface_UndefinedContent)& theOther, Interface_CopyTool& theTC);

  DEFINE_STANDARD_RTTI(Interface_UndefinedContent)

private:
  // What a parameter holds.
  enum Kind : unsigned char
  {
    Kind_Text,   // a literal in myTexts, from myIndex, terminated
    Kind_String, // a literal given as a string object (or null), at myIndex in myObjects
    Kind_Entity  // an entity, at myIndex in myObjects
  };

  // A parameter, in 8 bytes: a file of undefined entities holds millions.
  struct Param
  {
    Standard_Integer myIndex = -1; // -1: no object slot yet
    unsigned char    myType  = static_cast<unsigned char>(Interface_ParamMisc);
    Kind             myKind  = Kind_String;
  };

  const Param& param(const Standard_Integer theNum) const;
  Param&       param(const Standard_Integer theNum);

  const Handle(Standard_Transient)& object(const Param& theParam) const;
  // Makes theParam designate theObject (a new object slot, or its own).
  void setObject(Param&                            theParam,
                 const Interface_ParamType         theType,
                 const Handle(Standard_Transient)& theObject,
                 const Kind                        theKind);
  // Makes theParam a literal kept in the text store.
  void storeLiteral(Param&                    theParam,
                    const Interface_ParamType theType,
                    const char*               theText,
                    const Standard_Integer    theLength);
  Handle(TCollection_HAsciiString) value(const Param& theParam) const;

  std::vector<Param>                      myParams;
  std::vector<Handle(Standard_Transient)> myObjects; // entities and string objects
  std::string                             myTexts;   // the stored literals, each followed by a NUL
};

#endif

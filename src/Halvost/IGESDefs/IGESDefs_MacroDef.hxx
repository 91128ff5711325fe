// The macro definition (IGES type 306, form 0): the text of a macro, a
// sequence of language statements between a macro keyword and an end
// keyword, with the entity type ID the macro defines.  The texts are kept
// as read; the macro language is not interpreted.  A definition without
// statements holds a null list.
#ifndef IGESDefs_MacroDef_HeaderFile
#define IGESDefs_MacroDef_HeaderFile

#include <IGESData_IGESEntity.hxx>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <TCollection_HAsciiString.hxx>

DEFINE_STANDARD_HANDLE(IGESDefs_MacroDef, IGESData_IGESEntity)

class IGESDefs_MacroDef : public IGESData_IGESEntity
{
public:
  Standard_EXPORT IGESDefs_MacroDef();

  // Stores the four values, type 306, form 0.  A statement list not
  // starting at 1 raises Standard_DimensionMismatch "IGESDefs_MacroDef : Init".
  Standard_EXPORT void Init(const Handle(TCollection_HAsciiString)&        theMacro,
                            const Standard_Integer                         theEntityTypeID,
                            const Handle(Interface_HArray1OfHAsciiString)& theStatements,
                            const Handle(TCollection_HAsciiString)&        theEndMacro);

  Handle(TCollection_HAsciiString) MACRO() const { return myMacro; }
  Standard_Integer                 EntityTypeID() const noexcept { return myEntityTypeID; }
  Standard_Integer NbStatements() const noexcept { return myStatements.IsNull() ? 0 : myStatements->Length(); }
  // Statement theNum; Standard_OutOfRange outside 1..NbStatements.
  Standard_EXPORT Handle(TCollection_HAsciiString) LanguageStatement(const Standard_Integer theNum) const;
  Handle(TCollection_HAsciiString)                 ENDMACRO() const { return myEndMacro; }

  DEFINE_STANDARD_RTTI(IGESDefs_MacroDef)

private:
  friend class IGESDefs_ToolMacroDef;

  Handle(TCollection_HAsciiString)        myMacro;
  Standard_Integer                        myEntityTypeID;
  Handle(Interface_HArray1OfHAsciiString) myStatements;
  Handle(TCollection_HAsciiString)        myEndMacro;
};

#endif

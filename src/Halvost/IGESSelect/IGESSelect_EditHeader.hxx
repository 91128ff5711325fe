// The editor of the header of an IGES model, in 30 fields: the start
// section (a list of lines of at most 72 characters) and the parameters of
// the global section.  The computed unit value (17) and the version and
// drafting names (26, 28) are derived: Load and Update fill them, Apply
// never reads them.  A change of the unit converts the maximum line
// weight, the resolution and the maximum coordinate from the former unit
// to the new one.
#ifndef IGESSelect_EditHeader_HeaderFile
#define IGESSelect_EditHeader_HeaderFile

#include <IFSelect_Editor.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_EditHeader, IFSelect_Editor)

class IGESSelect_EditHeader : public IFSelect_Editor
{
public:
  Standard_EXPORT IGESSelect_EditHeader();

  // "IGES Header"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  Standard_EXPORT Standard_Boolean Recognize(const Handle(IFSelect_EditForm)& theForm) const override;

  Standard_EXPORT Handle(TCollection_HAsciiString) StringValue(const Handle(IFSelect_EditForm)& theForm,
                                                               const Standard_Integer           theNum) const override;

  // False (nothing loaded) unless an IGES model; the entity is not used.
  Standard_EXPORT Standard_Boolean Load(const Handle(IFSelect_EditForm)&        theForm,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;

  // Fills the derived fields from the unit flag or name (which are taken
  // only when enforced), the version flag and the drafting flag; refuses a
  // flag or name that has no entry in the tables.
  Standard_EXPORT Standard_Boolean Update(const Handle(IFSelect_EditForm)&        theForm,
                                          const Standard_Integer                  theNum,
                                          const Handle(TCollection_HAsciiString)& theNewValue,
                                          const Standard_Boolean                  theEnforce) const override;

  // Writes the modified fields into the model (a number field cleared in
  // the form is left as it is).  False unless an IGES model, or when the
  // new unit is not accepted (the other fields stay written).
  Standard_EXPORT Standard_Boolean Apply(const Handle(IFSelect_EditForm)&        theForm,
                                         const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;

  // The date check "IsIGESDate": YYMMDD.HHNNSS or YYYYMMDD.HHNNSS, the
  // digits within their ranges (not checked against the calendar).
  Standard_EXPORT static Standard_Boolean IsIGESDate(const Handle(TCollection_HAsciiString)& theDate);

  DEFINE_STANDARD_RTTI(IGESSelect_EditHeader)
};

#endif

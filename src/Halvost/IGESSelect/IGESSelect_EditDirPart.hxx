// The editor of the directory entry of one IGES entity, in 23 fields: type
// and form (shown only), structure, line font, level, view, transformation,
// label display, the four status values, line weight, colour, label and
// subscript.  Entity fields hold the model's label of the entity ("D<n>").
// The kind fields (4, 7, 10, 19: "Void"/"Value"/"Entity" or
// "None"/"One"/"List") are derived: Load and Update fill them, Apply never
// reads them.
#ifndef IGESSelect_EditDirPart_HeaderFile
#define IGESSelect_EditDirPart_HeaderFile

#include <IFSelect_Editor.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_EditDirPart, IFSelect_Editor)

class IGESSelect_EditDirPart : public IFSelect_Editor
{
public:
  Standard_EXPORT IGESSelect_EditDirPart();

  // "IGES Header"
  Standard_EXPORT TCollection_AsciiString Label() const override;

  Standard_EXPORT Standard_Boolean Recognize(const Handle(IFSelect_EditForm)& theForm) const override;

  Standard_EXPORT Handle(TCollection_HAsciiString) StringValue(const Handle(IFSelect_EditForm)& theForm,
                                                               const Standard_Integer           theNum) const override;

  // False (nothing loaded) unless an IGES entity of an IGES model.
  Standard_EXPORT Standard_Boolean Load(const Handle(IFSelect_EditForm)&        theForm,
                                        const Handle(Standard_Transient)&       theEnt,
                                        const Handle(Interface_InterfaceModel)& theModel) const override;

  // Keeps the kind field of an edited number or entity field in step;
  // accepts every edit.
  Standard_EXPORT Standard_Boolean Update(const Handle(IFSelect_EditForm)&        theForm,
                                          const Standard_Integer                  theNum,
                                          const Handle(TCollection_HAsciiString)& theNewValue,
                                          const Standard_Boolean                  theEnforce) const override;

  // Writes the modified fields into the entity.  A label that names no
  // entity leaves its field unchanged; a status value cleared in the form
  // is left as it is.  False (nothing changed) unless an IGES entity of an
  // IGES model.
  Standard_EXPORT Standard_Boolean Apply(const Handle(IFSelect_EditForm)&        theForm,
                                         const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_EditDirPart)
};

#endif

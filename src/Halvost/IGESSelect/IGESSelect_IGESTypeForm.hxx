// A signature of IGES entities by type and form numbers: "<type> <form>"
// ("IGES Type & Form Numbers"), or "<type>" alone ("IGES Type Number"),
// followed by " (?)" for an entity whose type or form was not recognised
// on reading; "?" for an object that is not an IGES entity.
//
// A text given by Value stays valid until the next Value of this class on
// the same thread.
#ifndef IGESSelect_IGESTypeForm_HeaderFile
#define IGESSelect_IGESTypeForm_HeaderFile

#include <IFSelect_Signature.hxx>

DEFINE_STANDARD_HANDLE(IGESSelect_IGESTypeForm, IFSelect_Signature)

class IGESSelect_IGESTypeForm : public IFSelect_Signature
{
public:
  Standard_EXPORT explicit IGESSelect_IGESTypeForm(const Standard_Boolean theWithForm = Standard_True);

  // Switches the form number (and the name) on or off.
  Standard_EXPORT void SetForm(const Standard_Boolean theWithForm);

  Standard_EXPORT Standard_CString Value(const Handle(Standard_Transient)&       theEnt,
                                         const Handle(Interface_InterfaceModel)& theModel) const override;

  DEFINE_STANDARD_RTTI(IGESSelect_IGESTypeForm)

private:
  Standard_Boolean myWithForm;
};

#endif

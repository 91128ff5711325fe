/*
 * Builds the signature text from the numbers of the entity at each call. The form flag drives both
 * the text and the signature's name, so the two must change together.
 */
#include <IGESSelect_IGESTypeForm.hxx>

#include <IGESData_IGESEntity.hxx>
#include <IGESData_UndefinedEntity.hxx>

#include <string>

IMPLEMENT_STANDARD_RTTI(IGESSelect_IGESTypeForm, IFSelect_Signature)

namespace
{
Standard_CString nameOf(const Standard_Boolean theWithForm)
{
  return theWithForm ? "IGES Type & Form Numbers" : "IGES Type Number";
}
} // namespace

IGESSelect_IGESTypeForm::IGESSelect_IGESTypeForm(const Standard_Boolean theWithForm)
    : IFSelect_Signature(nameOf(theWithForm)),
      myWithForm(theWithForm)
{
}

void IGESSelect_IGESTypeForm::SetForm(const Standard_Boolean theWithForm)
{
  myWithForm = theWithForm;
  // AssignCat appends, so the former name has to be cleared first.
  myName.Clear();
  myName.AssignCat(nameOf(theWithForm));
}

Standard_CString IGESSelect_IGESTypeForm::Value(const Handle(Standard_Transient)& theEnt,
                                                const Handle(Interface_InterfaceModel)&) const
{
  const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(theEnt);
  if (anIGES.IsNull())
    return "?";
  // The buffer outlives the call because the caller receives a bare pointer into it.
  static thread_local std::string THE_TEXT;
  THE_TEXT = std::to_string(anIGES->TypeNumber());
  // Type 404 with form 0 gives "404 0", or "404" without the form.
  if (myWithForm)
    THE_TEXT += " " + std::to_string(anIGES->FormNumber());
  if (anIGES->IsKind(STANDARD_TYPE(IGESData_UndefinedEntity)))
    THE_TEXT += " (?)";
  return THE_TEXT.c_str();
}

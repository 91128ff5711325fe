// The number of result values that each form of the finite-element result
// entities (element results, nodal results; forms 0 to 34) requires, and
// its check.
#ifndef IGESAppli_ResultForms_HeaderFile
#define IGESAppli_ResultForms_HeaderFile

#include <Interface_Check.hxx>

class IGESAppli_ResultForms
{
public:
  // The number of values the form requires: 1, 3, 6 or 9, 0 for form 0
  // (any number not below 0), -1 for a form outside 0 to 34.
  static Standard_Integer Required(const Standard_Integer theForm) noexcept
  {
    if (theForm < 0 || theForm > 34)
      return -1;
    switch (theForm)
    {
      case 0: return 0;
      case 1:
      case 2:
      case 10:
      case 11:
      case 13:
      case 14:
      case 16: return 1;
      case 4: return 6;
      default: break;
    }
    if (theForm >= 23 && theForm <= 28)
      return 6;
    if (theForm >= 29)
      return 9;
    return 3;
  }

  // "Incorrect Form Number" for a form outside 0 to 34, else "Incorrect
  // count of real values in array V for FEM node" when theNbValues does not
  // meet the form's rule.
  static void Check(const Standard_Integer   theForm,
                    const Standard_Integer   theNbValues,
                    Handle(Interface_Check)& theCheck)
  {
    const Standard_Integer aRequired = Required(theForm);
    if (aRequired < 0)
      theCheck->AddFail("Incorrect Form Number", "");
    else if (aRequired == 0 ? theNbValues < 0 : theNbValues != aRequired)
      theCheck->AddFail("Incorrect count of real values in array V for FEM node", "");
  }
};

#endif

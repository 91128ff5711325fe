// The directory rules shared by the property and associativity entities of
// the application family (drilled holes, designators, board layers, level
// functions, line widening, region restrictions, flows): no structure,
// graphics ignored, blank and hierarchy status not tested.
#ifndef IGESAppli_PropertyRules_HeaderFile
#define IGESAppli_PropertyRules_HeaderFile

#include <IGESData_DirChecker.hxx>

class IGESAppli_PropertyRules
{
public:
  // The rules of type theType and form theForm; line font, weight and color
  // void when theVoidGraphics; the use flag required to be theUseFlag, or
  // not tested when theUseFlag is below 0.
  static IGESData_DirChecker Checker(const Standard_Integer theType,
                                     const Standard_Integer theForm,
                                     const Standard_Boolean theVoidGraphics,
                                     const Standard_Integer theUseFlag = -1)
  {
    IGESData_DirChecker aDC(theType, theForm);
    aDC.Structure(IGESData_DefTypeVoid);
    aDC.GraphicsIgnored(-1);
    if (theVoidGraphics)
    {
      aDC.LineFont(IGESData_DefTypeVoid);
      aDC.LineWeight(IGESData_DefTypeVoid);
      aDC.Color(IGESData_DefTypeVoid);
    }
    aDC.BlankStatusIgnored();
    if (theUseFlag < 0)
      aDC.UseFlagIgnored();
    else
      aDC.UseFlagRequired(theUseFlag);
    aDC.HierarchyStatusIgnored();
    return aDC;
  }
};

#endif

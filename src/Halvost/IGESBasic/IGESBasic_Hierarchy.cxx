/*
 * Stores the property count and the six switches as one block, set together by Init and read
 * through the inline accessors. The constructor zeroes the values but sets no type or form; Init
 * does that.
 */
#include <IGESBasic_Hierarchy.hxx>

IMPLEMENT_STANDARD_RTTI(IGESBasic_Hierarchy, IGESData_IGESEntity)

IGESBasic_Hierarchy::IGESBasic_Hierarchy()
    : myNbPropertyValues(0),
      myLineFont(0),
      myView(0),
      myEntityLevel(0),
      myBlankStatus(0),
      myLineWeight(0),
      myColorNum(0)
{
}

void IGESBasic_Hierarchy::Init(const Standard_Integer theNbPropVal,
                               const Standard_Integer theLineFont,
                               const Standard_Integer theView,
                               const Standard_Integer theEntityLevel,
                               const Standard_Integer theBlankStatus,
                               const Standard_Integer theLineWeight,
                               const Standard_Integer theColorNum)
{
  // No value is tested here: a count other than 6, or a switch other than 0 or 1, is kept as
  // given.
  myNbPropertyValues = theNbPropVal;
  myLineFont         = theLineFont;
  myView             = theView;
  myEntityLevel      = theEntityLevel;
  myBlankStatus      = theBlankStatus;
  myLineWeight       = theLineWeight;
  myColorNum         = theColorNum;
  InitTypeAndForm(406, 10);
}

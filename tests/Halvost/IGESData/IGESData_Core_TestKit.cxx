#include "IGESData_Core_TestKit.hxx"

IMPLEMENT_STANDARD_RTTI(CoreTestEntity, IGESData_IGESEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestLineFont, IGESData_LineFontEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestColor, IGESData_ColorEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestLabelDisplay, IGESData_LabelDisplayEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestLevelList, IGESData_LevelListEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestView, IGESData_ViewKindEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestTransf, IGESData_TransfEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestSingleParent, IGESData_SingleParentEntity)
IMPLEMENT_STANDARD_RTTI(CoreTestName, IGESData_NameEntity)

gp_GTrsf CoreTestTranslation(const Standard_Real theX, const Standard_Real theY, const Standard_Real theZ)
{
  gp_GTrsf aT;
  aT.SetTranslationPart(gp_XYZ(theX, theY, theZ));
  return aT;
}

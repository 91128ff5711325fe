#include <IGESAppli_GeneralModule.hxx>

#include <IGESAppli_ToolTable.hxx>
#include <Interface_Category.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_GeneralModule, IGESData_GeneralModule)

IGESAppli_GeneralModule::IGESAppli_GeneralModule() {}

Standard_Integer IGESAppli_GeneralModule::CategoryNumber(const Standard_Integer theCN,
                                                         const Handle(Standard_Transient)&,
                                                         const Interface_ShareTool&) const
{
  switch (theCN)
  {
    case 4:
    case 5:
    case 17: return Interface_Category::Number("Piping");
    case 2:
    case 3:
    case 9:
    case 10:
    case 11:
    case 12: return Interface_Category::Number("FEA");
    default: return Interface_Category::Number("Professional");
  }
}


#include <IGESAppli_LineWidening.hxx>

IMPLEMENT_STANDARD_RTTI(IGESAppli_LineWidening, IGESData_IGESEntity)

IGESAppli_LineWidening::IGESAppli_LineWidening() {}

void IGESAppli_LineWidening::Init(const Standard_Integer theNbPropVal,
                                  const Standard_Real    theWidth,
                                  const Standard_Integer theCornering,
                                  const Standard_Integer theExtnFlag,
                                  const Standard_Integer theJustifFlag,
                                  const Standard_Real    theExtnVal)
{
  myNbPropertyValues  = theNbPropVal;
  myWidth             = theWidth;
  myCorneringCode     = theCornering;
  myExtensionFlag     = theExtnFlag;
  myJustificationFlag = theJustifFlag;
  myExtensionValue    = theExtnVal;
  InitTypeAndForm(406, 5);
}

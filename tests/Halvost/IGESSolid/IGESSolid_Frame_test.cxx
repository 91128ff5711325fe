// The package frame: registration, protocol, recognition, dispatch and
// categories.
#include <IGESData_IGESModel.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGeom.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESSolid.hxx>
#include <IGESSolid_GeneralModule.hxx>
#include <IGESSolid_ReadWriteModule.hxx>
#include <IGESSolid_SpecificModule.hxx>
#include <Interface_Category.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>
#include <Interface_ShareTool.hxx>

#include <gtest/gtest.h>

namespace {
TEST(IGESSolidFrame, RegistrationOnce)
{
  IGESSolid::Init();
  const Handle(IGESSolid_Protocol) aProtocol = IGESSolid::Protocol();
  IGESSolid::Init();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(aProtocol, IGESSolid::Protocol());
  EXPECT_FALSE(IGESGeom::Protocol().IsNull());
  EXPECT_EQ(1, aProtocol->NbResources());
  for (const Standard_Integer aNum : {0, 1, 7})
    EXPECT_EQ(Handle(Interface_Protocol)(IGESGeom::Protocol()), aProtocol->Resource(aNum));

  Standard_Integer     aNbGeneral = 0;
  Interface_GeneralLib aGeneral(aProtocol);
  for (aGeneral.Start(); aGeneral.More(); aGeneral.Next())
    aNbGeneral += aGeneral.Module()->IsKind(STANDARD_TYPE(IGESSolid_GeneralModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbGeneral);
  Standard_Integer    aNbReader = 0;
  Interface_ReaderLib aReader(aProtocol);
  Handle(Standard_Transient) aReaderModule;
  for (aReader.Start(); aReader.More(); aReader.Next())
    if (aReader.Module()->IsKind(STANDARD_TYPE(IGESSolid_ReadWriteModule)))
    {
      ++aNbReader;
      aReaderModule = aReader.Module();
    }
  EXPECT_EQ(1, aNbReader);
  Standard_Integer   aNbWriter = 0;
  IGESData_WriterLib aWriter(aProtocol);
  for (aWriter.Start(); aWriter.More(); aWriter.Next())
    if (aWriter.Module()->IsKind(STANDARD_TYPE(IGESSolid_ReadWriteModule)))
    {
      ++aNbWriter;
      EXPECT_NE(aReaderModule, Handle(Standard_Transient)(aWriter.Module())); // never the same module object
    }
  EXPECT_EQ(1, aNbWriter);
  Standard_Integer     aNbSpecific = 0;
  IGESData_SpecificLib aSpecific(aProtocol);
  for (aSpecific.Start(); aSpecific.More(); aSpecific.Next())
    aNbSpecific += aSpecific.Module()->IsKind(STANDARD_TYPE(IGESSolid_SpecificModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbSpecific);
}

TEST(IGESSolidFrame, UnknownCasesAndTypes)
{
  IGESSolid::Init();
  const Handle(IGESSolid_Protocol) aProtocol = IGESSolid::Protocol();
  Handle(IGESSolid_GeneralModule)  aModule   = new IGESSolid_GeneralModule();
  Handle(IGESSolid_ReadWriteModule) aRW      = new IGESSolid_ReadWriteModule();
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESData_IGESEntity)));
  EXPECT_EQ(0, aProtocol->TypeNumber(STANDARD_TYPE(IGESGeom_Point)));
  EXPECT_EQ(0, aProtocol->TypeNumber(Handle(Standard_Type)()));
  for (const Standard_Integer aType : {0, 100, 151, 170, 500, 506, 999})
    EXPECT_EQ(0, aRW->CaseIGES(aType, 0)) << aType;

  Handle(Standard_Transient)       anEnt = new IGESGeom_Point();
  const Handle(Standard_Transient) aKept = anEnt;
  EXPECT_FALSE(aModule->NewVoid(0, anEnt));
  EXPECT_FALSE(aModule->NewVoid(25, anEnt));
  EXPECT_EQ(aKept, anEnt);
  EXPECT_FALSE(aModule->DirChecker(0, Handle(IGESData_IGESEntity)::DownCast(anEnt)).IsSet());
}

TEST(IGESSolidFrame, EveryCaseIsShape)
{
  IGESSolid::Init();
  Handle(IGESSolid_GeneralModule) aModule = new IGESSolid_GeneralModule();
  Handle(IGESData_IGESModel)      aModel  = new IGESData_IGESModel();
  Interface_ShareTool             aShares(aModel, IGESSolid::Protocol());
  const Standard_Integer          aShape = Interface_Category::Number("Shape");
  EXPECT_NE(aShape, Interface_Category::Number("Drawing"));
  const Handle(Standard_Transient) aPoint = new IGESGeom_Point();
  for (const Standard_Integer aCase : {0, 1, 7, 24, 25})
    EXPECT_EQ(aShape, aModule->CategoryNumber(aCase, aPoint, aShares)) << aCase;
}
} // namespace

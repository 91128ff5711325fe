// The package frame: registration, protocol, recognition, dispatch and
// categories.
#include <IGESData_IGESModel.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGeom.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESSolid.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_GeneralModule.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_ReadWriteModule.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_SpecificModule.hxx>
#include <IGESSolid_VertexList.hxx>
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
  Standard_Integer           aNbReader = 0;
  Interface_ReaderLib        aReader(aProtocol);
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
  const Handle(IGESSolid_Protocol)  aProtocol = IGESSolid::Protocol();
  Handle(IGESSolid_GeneralModule)   aModule   = new IGESSolid_GeneralModule();
  Handle(IGESSolid_ReadWriteModule) aRW       = new IGESSolid_ReadWriteModule();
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

// The cases are the positions of the class names in character-code order,
// whatever the IGES type; the form never changes the case.
TEST(IGESSolidFrame, CasesOfTheTopology)
{
  IGESSolid::Init();
  const Handle(IGESSolid_Protocol)  aProtocol = IGESSolid::Protocol();
  Handle(IGESSolid_ReadWriteModule) aRW       = new IGESSolid_ReadWriteModule();
  Handle(IGESSolid_GeneralModule)   aModule   = new IGESSolid_GeneralModule();
  const struct
  {
    Standard_Integer      myCase, myType, myForm;
    Handle(Standard_Type) myClass;
  } aCases[] = {{7, 504, 7, STANDARD_TYPE(IGESSolid_EdgeList)}, {9, 510, 0, STANDARD_TYPE(IGESSolid_Face)},
                {10, 508, 0, STANDARD_TYPE(IGESSolid_Loop)},    {11, 186, 3, STANDARD_TYPE(IGESSolid_ManifoldSolid)},
                {15, 514, 99, STANDARD_TYPE(IGESSolid_Shell)},  {24, 502, -1, STANDARD_TYPE(IGESSolid_VertexList)}};
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aCase.myCase, aRW->CaseIGES(aCase.myType, aCase.myForm)) << aCase.myType;
    EXPECT_EQ(aCase.myCase, aProtocol->TypeNumber(aCase.myClass)) << aCase.myType;
    Handle(Standard_Transient) anEnt;
    ASSERT_TRUE(aModule->NewVoid(aCase.myCase, anEnt));
    ASSERT_TRUE(anEnt->IsInstance(aCase.myClass));
    const Handle(IGESData_IGESEntity) anIGES = Handle(IGESData_IGESEntity)::DownCast(anEnt);
    EXPECT_EQ(0, anIGES->TypeNumber());
    EXPECT_EQ(0, anIGES->FormNumber());
    // The rules of the case's type, for an entity of the case only.
    EXPECT_TRUE(aModule->DirChecker(aCase.myCase, anIGES).IsSet());
    EXPECT_FALSE(aModule->DirChecker(aCase.myCase == 9 ? 10 : 9, anIGES).IsSet());
  }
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

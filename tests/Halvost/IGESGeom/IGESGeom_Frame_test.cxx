// The package frame: registration, protocol, recognition, dispatch and
// categories.
#include "IGESGeom_TestKit.hxx"

#include <IGESBasic.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGeom_GeneralModule.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_ReadWriteModule.hxx>
#include <IGESGeom_SpecificModule.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <Interface_Category.hxx>
#include <Interface_GeneralLib.hxx>

#include <gtest/gtest.h>

namespace {
TEST(IGESGeomFrame, RegistrationOnce)
{
  IGESGeom::Init();
  IGESGeom::Init();
  const Handle(IGESGeom_Protocol) aProtocol = IGESGeom::Protocol();
  ASSERT_FALSE(aProtocol.IsNull());
  EXPECT_EQ(1, aProtocol->NbResources());
  for (const Standard_Integer aNum : {0, 1, 7})
    EXPECT_EQ(Handle(Interface_Protocol)(IGESBasic::Protocol()), aProtocol->Resource(aNum));

  Standard_Integer     aNbGeneral = 0;
  Interface_GeneralLib aGeneral(aProtocol);
  for (aGeneral.Start(); aGeneral.More(); aGeneral.Next())
    aNbGeneral += aGeneral.Module()->IsKind(STANDARD_TYPE(IGESGeom_GeneralModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbGeneral);
  Standard_Integer     aNbSpecific = 0;
  IGESData_SpecificLib aSpecific(aProtocol);
  for (aSpecific.Start(); aSpecific.More(); aSpecific.Next())
    aNbSpecific += aSpecific.Module()->IsKind(STANDARD_TYPE(IGESGeom_SpecificModule)) ? 1 : 0;
  EXPECT_EQ(1, aNbSpecific);
}
} // namespace

// The test kit of the curve and surface entities, with the protocol of the
// dimension and annotation package, and the small records the tests of
// this package share.
#ifndef IGESDimen_TestKit_HeaderFile
#define IGESDimen_TestKit_HeaderFile

#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <IGESDimen.hxx>

namespace IGESDimenTest {
using namespace IGESGeomTest;

// The package protocol, registered.
inline Handle(IGESData_Protocol) Protocol()
{
  IGESDimen::Init();
  return IGESDimen::Protocol();
}

// Reads theEntities with the package protocol.
inline Handle(IGESData_IGESModel) ReadDimen(const std::vector<Entity>& theEntities)
{
  return Read(theEntities, Protocol());
}

// The records that the entities of theModel write themselves, through
// their own parameters: a model read with fails keeps the raw records of
// the entities that failed and writes those instead.
inline std::map<int, std::string> WrittenAlone(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aFresh = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aFresh->AddEntity(theModel->Value(i));
  return WrittenParams(aFresh, Protocol());
}
} // namespace IGESDimenTest

#endif

// The test kit of the dimension and annotation entities, with the protocol
// of the drawing and view package.
#ifndef IGESDraw_TestKit_HeaderFile
#define IGESDraw_TestKit_HeaderFile

#include "../IGESDimen/IGESDimen_TestKit.hxx"

#include <IGESDraw.hxx>

namespace IGESDrawTest {
using namespace IGESDimenTest;

// The package protocol, registered.
inline Handle(IGESData_Protocol) DrawProtocol()
{
  IGESDraw::Init();
  return IGESDraw::Protocol();
}

// Reads theEntities with the package protocol.
inline Handle(IGESData_IGESModel) ReadDraw(const std::vector<Entity>& theEntities)
{
  return Read(theEntities, DrawProtocol());
}

// The records the model writes, by directory number.
inline std::map<int, std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  return WrittenParams(theModel, DrawProtocol());
}
// The records that the entities of theModel write themselves (a model read
// with fails writes the raw records of the failed entities instead).
inline std::map<int, std::string> WrittenOwn(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aFresh = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aFresh->AddEntity(theModel->Value(i));
  return Written(aFresh);
}
} // namespace IGESDrawTest

#endif

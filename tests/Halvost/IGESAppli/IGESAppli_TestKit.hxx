// The test kit of the application entities: the small files of the curve
// and surface tests, read, written, checked, copied and dumped with the
// application protocol.
#ifndef IGESAppli_TestKit_HeaderFile
#define IGESAppli_TestKit_HeaderFile

#include "../IGESGeom/IGESGeom_TestKit.hxx"

#include <IGESAppli.hxx>

namespace IGESAppliTest {
using namespace IGESGeomTest;

// The package protocol, registered.
inline Handle(IGESData_Protocol) AppliProtocol()
{
  IGESAppli::Init();
  return IGESAppli::Protocol();
}

inline Handle(IGESData_IGESModel) ReadAppli(const std::vector<Entity>& theEntities)
{
  return Read(theEntities, AppliProtocol());
}

inline std::map<int, std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  return WrittenParams(theModel, AppliProtocol());
}

inline Handle(Interface_Check) CheckAppli(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum)
{
  return CheckOf(theModel, theNum, AppliProtocol());
}

inline std::string DumpAppli(const Handle(IGESData_IGESModel)& theModel,
                             const Standard_Integer            theNum,
                             const Standard_Integer            theLevel)
{
  return DumpOf(theModel, theModel->Entity(theNum), theLevel, AppliProtocol());
}

inline Handle(IGESData_IGESModel) CopyAppli(const Handle(IGESData_IGESModel)& theModel)
{
  return CopyOf(theModel, AppliProtocol());
}

// A copy of the model writes the records of the model.
inline void expectCopyWritesAlike(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aCopy = CopyAppli(theModel);
  ASSERT_EQ(theModel->NbEntities(), aCopy->NbEntities());
  EXPECT_EQ(Written(theModel), Written(aCopy));
}
} // namespace IGESAppliTest

#endif

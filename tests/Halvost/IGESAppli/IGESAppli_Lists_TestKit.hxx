// Entities read with a fail are kept by the model with their raw content,
// which the writer and the copy then use: to see how the Tools themselves
// write and copy such an entity (an empty list, an absent text), the tests
// move it into a model of its own.  Also the correction through the
// package's module and the text of a refused Init.
#ifndef IGESAppli_Lists_TestKit_HeaderFile
#define IGESAppli_Lists_TestKit_HeaderFile

#include "IGESAppli_TestKit.hxx"

#include <IGESAppli_SpecificModule.hxx>
#include <Standard_DimensionMismatch.hxx>

#include <functional>

namespace IGESAppliTest {
// A new model holding the entities theNums of theModel, in that order.
inline Handle(IGESData_IGESModel) Fresh(const Handle(IGESData_IGESModel)& theModel, const std::vector<int>& theNums)
{
  const Handle(IGESData_IGESModel) aModel = new IGESData_IGESModel();
  for (const int aNum : theNums)
    aModel->AddEntity(theModel->Entity(aNum));
  return aModel;
}

// The correction of the package's specific module for theEnt of case theCN.
inline bool Corrected(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt)
{
  const Handle(IGESAppli_SpecificModule) aModule = new IGESAppli_SpecificModule();
  return aModule->OwnCorrect(theCN, theEnt);
}
// The text of the Standard_DimensionMismatch that theCall raises, empty
// when it raises none.
inline std::string messageOf(const std::function<void()>& theCall)
{
  try
  {
    theCall();
  }
  catch (const Standard_DimensionMismatch& theError)
  {
    return theError.GetMessageString();
  }
  return "";
}
} // namespace IGESAppliTest

#endif

// What the tests of the spline, B-spline and surface entities add to the
// package's test kit: parameter texts built from lists of values, records
// written from the entities' values, messages joined into one text, and
// the run of every Tool operation on an entity that reading left empty.
#ifndef IGESGeom_TestRecords_HeaderFile
#define IGESGeom_TestRecords_HeaderFile

#include "IGESGeom_TestKit.hxx"

#include <gtest/gtest.h>

namespace IGESGeomTest
{
// The values joined with commas.
inline std::string Join(const std::vector<std::string>& theValues)
{
  std::string aRes;
  for (const std::string& aValue : theValues)
    aRes += (aRes.empty() ? "" : ",") + aValue;
  return aRes;
}

// theNb copies of theValue.
inline std::vector<std::string> Repeat(const std::string& theValue, const int theNb)
{
  return std::vector<std::string>(static_cast<std::size_t>(theNb), theValue);
}

inline std::vector<std::string> operator+(std::vector<std::string> theA, const std::vector<std::string>& theB)
{
  theA.insert(theA.end(), theB.begin(), theB.end());
  return theA;
}

// The keys joined with blanks.
inline std::string Joined(const std::vector<std::string>& theKeys)
{
  std::string aRes;
  for (const std::string& aKey : theKeys)
    aRes += (aRes.empty() ? "" : " ") + aKey;
  return aRes;
}

// The read fails of entity theNum, "|", its read warnings (keys).
inline std::string ReadMessages(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  return Joined(ReadKeys(theModel, theNum)) + "|" + Joined(ReadKeys(theModel, theNum, true));
}

// The check's fails of entity theNum, "|", its warnings (keys).
inline std::string CheckMessages(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  const Handle(Interface_Check) aCheck = CheckOf(theModel, theNum);
  return Joined(Keys(aCheck)) + "|" + Joined(Keys(aCheck, true));
}

// The parameter text of each entity written from its values, in model
// order (a model that read an entity with fails writes its raw parameters:
// the entities are put in a new model).
inline std::vector<std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aBuilt = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aBuilt->AddEntity(theModel->Entity(i));
  std::vector<std::string> aRes;
  for (const auto& aPair : WrittenParams(aBuilt))
    aRes.push_back(aPair.second);
  return aRes;
}

inline std::string
Dump(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const Standard_Integer theLevel)
{
  return DumpOf(theModel, theModel->Entity(theNum), theLevel);
}

// The entity theNum (from 1) of the model, as class T.
template <class T>
Standard_Handle<T> Get(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  return Standard_Handle<T>::DownCast(theModel->Value(theNum));
}

// Every Tool operation on entity 1, at every dump level: none may raise.
inline void RunEverything(const Handle(IGESData_IGESModel)& theModel)
{
  EXPECT_NO_THROW(CheckOf(theModel, 1));
  EXPECT_NO_THROW(Written(theModel));
  for (Standard_Integer aLevel = -4; aLevel <= 6; ++aLevel)
    EXPECT_NO_THROW(Dump(theModel, 1, aLevel));
  Handle(IGESData_IGESModel) aCopy;
  EXPECT_NO_THROW(aCopy = CopyOf(theModel));
  if (!aCopy.IsNull())
  {
    EXPECT_EQ(theModel->NbEntities(), aCopy->NbEntities());
  }
}
} // namespace IGESGeomTest

#endif

// What the tests of the constructive solids and analytic surfaces add to
// the package's test kit: the fails of a check as texts, dumps and written
// records by entity number, and the transformations the tests move values
// with.
#ifndef IGESSolid_CsgKit_HeaderFile
#define IGESSolid_CsgKit_HeaderFile

#include "IGESSolid_TestKit.hxx"

#include <gp_Dir.hxx>

namespace IGESSolidCsgTest {
using IGESSolidTest::CopyOf;
using IGESSolidTest::entity;
using IGESSolidTest::Entity;
using IGESSolidTest::entityOf;
using IGESSolidTest::Has;

inline Handle(IGESData_IGESModel) ReadSolids(const std::vector<Entity>& theEntities)
{
  return IGESSolidTest::ReadFile(theEntities);
}

// The read fails (or warnings) of entity theNum.
inline std::vector<std::string>
ReadKeys(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const bool theWarnings = false)
{
  return IGESGeomTest::ReadKeys(theModel, theNum, theWarnings);
}

// The fails of the check of entity theNum (its directory rules and its own
// checks): their unformatted texts (keys for keyed messages), or with
// theFinal the texts as shown.
inline std::vector<std::string>
CheckFails(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const bool theFinal = false)
{
  const Handle(Interface_Check) aCheck = IGESSolidTest::CheckOf(theModel, theNum);
  std::vector<std::string>      aRes;
  for (Standard_Integer i = 1; i <= aCheck->NbFails(); ++i)
    aRes.push_back(aCheck->CFail(i, theFinal ? Standard_True : Standard_False));
  return aRes;
}

inline std::string Dump(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum, const int theLevel)
{
  return IGESSolidTest::DumpOf(theModel, theModel->Entity(theNum), theLevel);
}

// The parameter text of every entity written from its values, by entity
// number (the entities are put in a new model: one read with fails would
// be written from its raw parameters).
inline std::map<int, std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  const Handle(IGESData_IGESModel) aBuilt = new IGESData_IGESModel();
  for (Standard_Integer i = 1; i <= theModel->NbEntities(); ++i)
    aBuilt->AddEntity(theModel->Entity(i));
  std::map<int, std::string> aRes;
  for (const auto& aRecord : IGESSolidTest::WrittenParams(aBuilt))
    aRes[(aRecord.first + 1) / 2] = aRecord.second;
  return aRes;
}

template <class T>
Standard_Handle<T> Get(const Handle(IGESData_IGESModel)& theModel, const Standard_Integer theNum = 1)
{
  return entityOf<T>(theModel, theNum);
}

inline void expectDir(const gp_XYZ& theExpected, const gp_Dir& theGot, const char* theWhat)
{
  IGESGeomTest::expectNear(theExpected, theGot.XYZ(), theWhat);
}

// The number of times theWhat occurs in theText.
inline int Count(const std::string& theText, const std::string& theWhat)
{
  int aNb = 0;
  for (std::size_t aPos = theText.find(theWhat); aPos != std::string::npos; aPos = theText.find(theWhat, aPos + 1))
    ++aNb;
  return aNb;
}

// A translation by (1, 2, 3) and a quarter turn about Z followed by a
// translation by (5, 0, 0), as transformation matrices (type 124).
const char* const THE_SHIFT = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;";
const char* const THE_TURN  = "124,0.,-1.,0.,5.,1.,0.,0.,0.,0.,0.,1.,0.;";
} // namespace IGESSolidCsgTest

#endif

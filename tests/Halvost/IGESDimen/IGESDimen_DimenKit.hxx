// Small IGES files written by the tests of the dimensions, dimension
// properties, dimensioned geometries, centre lines, sections, witness lines
// and sectioned areas, and the operations run on the models read from them
// through the package's protocol: checks, dumps, copies, corrections and the
// records written back.
#ifndef IGESDimen_DimenKit_HeaderFile
#define IGESDimen_DimenKit_HeaderFile

#include "IGESDimen_TestKit.hxx"

#include <IGESData_SpecificLib.hxx>
#include <IGESData_SpecificModule.hxx>
#include <Interface_Check.hxx>
#include <gp_XYZ.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace IGESDimenKit
{
using IGESDimenTest::Protocol;
using IGESGeomTest::entity;
using IGESGeomTest::Entity;

// Entity n of a file is directory entry 2n - 1.
inline int DE(const int theNum) { return 2 * theNum - 1; }

// A centre line, section or witness line of form theForm drawn with the
// line-font pattern 1 that their checks want.
inline Entity Points(const int theForm, const std::string& theParams, const int theTransf = 0)
{
  Entity anEnt = entity(106, theForm, theParams, theTransf);
  anEnt.myFont = 1;
  return anEnt;
}

// Reads theEntities through a file with the protocol of the package.
inline Handle(IGESData_IGESModel) ReadModel(const std::vector<Entity>& theEntities)
{
  return IGESDimenTest::ReadDimen(theEntities);
}

// The texts of the fails (or warnings) of a check, joined with " | ".
inline std::string Texts(const Handle(Interface_Check)& theCheck, const bool theWarnings = false)
{
  std::string aRes;
  if (theCheck.IsNull())
    return aRes;
  const Standard_Integer aNb = theWarnings ? theCheck->NbWarnings() : theCheck->NbFails();
  for (Standard_Integer i = 1; i <= aNb; ++i)
    aRes += std::string(aRes.empty() ? "" : " | ")
            + (theWarnings ? theCheck->CWarning(i, Standard_True) : theCheck->CFail(i, Standard_True));
  return aRes;
}

// The reading fails (or warnings) of entity theNum.
inline std::string
ReadFails(const Handle(IGESData_IGESModel)& theModel, const int theNum, const bool theWarnings = false)
{
  return Texts(theModel->Check(theNum, Standard_False), theWarnings);
}

// The check of entity theNum: its directory rules and its own checks.
inline Handle(Interface_Check) CheckOf(const Handle(IGESData_IGESModel)& theModel, const int theNum)
{
  return IGESGeomTest::CheckOf(theModel, theNum, Protocol());
}

inline std::string
CheckFails(const Handle(IGESData_IGESModel)& theModel, const int theNum, const bool theWarnings = false)
{
  return Texts(CheckOf(theModel, theNum), theWarnings);
}

// The own dump of entity theNum at theLevel.
inline std::string Dump(const Handle(IGESData_IGESModel)& theModel, const int theNum, const Standard_Integer theLevel)
{
  return IGESGeomTest::DumpOf(theModel, theModel->Entity(theNum), theLevel, Protocol());
}

// The parameter text of each entity written from its values, by entity
// number (a model that read an entity with fails writes its raw record).
inline std::map<int, std::string> Written(const Handle(IGESData_IGESModel)& theModel)
{
  std::map<int, std::string> aRes;
  for (const auto& aPair : IGESDimenTest::WrittenAlone(theModel))
    aRes[(aPair.first + 1) / 2] = aPair.second;
  return aRes;
}

// A copy of the whole model.
inline Handle(IGESData_IGESModel) CopyOf(const Handle(IGESData_IGESModel)& theModel)
{
  return IGESGeomTest::CopyOf(theModel, Protocol());
}

// The own correction of entity theNum through the specific module.
inline bool Correct(const Handle(IGESData_IGESModel)& theModel, const int theNum)
{
  const Handle(IGESData_IGESEntity) anEnt = theModel->Entity(theNum);
  IGESData_SpecificLib              aLib(Protocol());
  Handle(IGESData_SpecificModule)   aModule;
  Standard_Integer                  aCN = 0;
  if (!aLib.Select(anEnt, aModule, aCN))
    return false;
  return aModule->OwnCorrect(aCN, anEnt);
}

// Entity theNum of the model as a T (null for another class).
template <class T> inline Standard_Handle<T> Get(const Handle(IGESData_IGESModel)& theModel, const int theNum)
{
  return Standard_Handle<T>::DownCast(theModel->Value(theNum));
}

inline void ExpectNear(const gp_XYZ& theExpected, const gp_XYZ& theGot, const char* theWhat)
{
  EXPECT_NEAR(theExpected.X(), theGot.X(), 1e-12) << theWhat;
  EXPECT_NEAR(theExpected.Y(), theGot.Y(), 1e-12) << theWhat;
  EXPECT_NEAR(theExpected.Z(), theGot.Z(), 1e-12) << theWhat;
}

// Every operation on entity theNum at every dump level: none may raise.
inline void RunEverything(const Handle(IGESData_IGESModel)& theModel, const int theNum)
{
  EXPECT_NO_THROW(CheckOf(theModel, theNum));
  EXPECT_NO_THROW(Written(theModel));
  for (Standard_Integer aLevel = -5; aLevel <= 6; ++aLevel)
    EXPECT_NO_THROW(Dump(theModel, theNum, aLevel));
  Handle(IGESData_IGESModel) aCopy;
  EXPECT_NO_THROW(aCopy = CopyOf(theModel));
  if (!aCopy.IsNull())
  {
    EXPECT_EQ(theModel->NbEntities(), aCopy->NbEntities());
  }
  EXPECT_NO_THROW(Correct(theModel, theNum));
}

// A general note of one string (box width theWidth, height theHeight) and
// a leader arrow at depth theZ with one segment, as parameter records.
inline std::string NoteRecord(const char* theWidth = "10.", const char* theHeight = "2.")
{
  return std::string("212,1,5,") + theWidth + "," + theHeight + ",1,1.5707963267949,0.,0,0,0.,0.,0.,5HHELLO;";
}
inline std::string LeaderRecord(const char* theZ = "0.")
{
  return std::string("214,1,0.5,0.25,") + theZ + ",1.,2.,3.,4.;";
}

// The translation by (1, 2, 3) as a transformation matrix record.
const char* const THE_SHIFT = "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;";
} // namespace IGESDimenKit

#endif

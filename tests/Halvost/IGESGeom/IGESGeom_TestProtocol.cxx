/*
 * Gives the Tools of four curve and surface classes a small protocol of their own, so that a model
 * holding them can go through the reading, writing, checking, copying and dumping libraries.
 * Everything hangs on a case number: the protocol derives it from an entity's class, the
 * read-write module from the IGES type number, and both must agree because the modules pass it to
 * the same table of Tools. The modules hold no data of their own and forward nearly every call to
 * that table. TestProtocol() must run before a library is built for this protocol, since it
 * registers the modules.
 */
#include "IGESGeom_TestProtocol.hxx"

#include <IGESBasic.hxx>
#include <IGESBasic_Protocol.hxx>
#include <IGESData_GeneralModule.hxx>
#include <IGESData_ReadWriteModule.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_SpecificModule.hxx>
#include <IGESData_ToolHelpers.hxx>
#include <IGESData_WriterLib.hxx>
#include <IGESGeom_ToolBSplineCurve.hxx>
#include <IGESGeom_ToolBSplineSurface.hxx>
#include <IGESGeom_ToolSplineCurve.hxx>
#include <IGESGeom_ToolSplineSurface.hxx>
#include <Interface_Category.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

namespace
{
// The position in this list is the case number, counted from 1: the B-spline curve is 1 and the
// spline surface 4. Reordering it means reordering THE_TYPES as well.
typedef IGESData_ToolTable<IGESData_ToolCase<IGESGeom_BSplineCurve, IGESGeom_ToolBSplineCurve>,
                           IGESData_ToolCase<IGESGeom_BSplineSurface, IGESGeom_ToolBSplineSurface>,
                           IGESData_ToolCase<IGESGeom_SplineCurve, IGESGeom_ToolSplineCurve>,
                           IGESData_ToolCase<IGESGeom_SplineSurface, IGESGeom_ToolSplineSurface>>
  TestTable;

// Runs parallel to TestTable, one IGES type per case. CaseIGES loops up to TestTable::NbCases, so
// a case added to the table without a number here would be read past the end of the array.
const Standard_Integer THE_TYPES[] = {126, 128, 112, 114};
} // namespace

DEFINE_STANDARD_HANDLE(IGESGeomTest_Protocol, IGESData_Protocol)
class IGESGeomTest_Protocol : public IGESData_Protocol
{
public:
  // The result is dropped; the call runs the table's type lookup once, with a null type, while the
  // protocol is being built.
  IGESGeomTest_Protocol() { TestTable::TypeNumber(Handle(Standard_Type)()); }
  Standard_Integer           NbResources() const override { return 1; }
  // The index is ignored because NbResources gives a single resource. Entities that are not among
  // the four cases are looked up through it.
  Handle(Interface_Protocol) Resource(const Standard_Integer) const override { return IGESBasic::Protocol(); }
  // The number returned here comes back to the modules as theCN; 0 means that the class is not one
  // of this protocol's.
  Standard_Integer           TypeNumber(const Handle(Standard_Type)& theType) const override
  {
    return TestTable::TypeNumber(theType);
  }
  DEFINE_STANDARD_RTTI(IGESGeomTest_Protocol)
};
IMPLEMENT_STANDARD_RTTI(IGESGeomTest_Protocol, IGESData_Protocol)

DEFINE_STANDARD_HANDLE(IGESGeomTest_GeneralModule, IGESData_GeneralModule)
class IGESGeomTest_GeneralModule : public IGESData_GeneralModule
{
public:
  Standard_Boolean NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt) const override
  {
    return TestTable::NewVoid(theCN, theEnt);
  }
  // All four cases belong to one category, so neither the case nor the entity is looked at.
  Standard_Integer CategoryNumber(const Standard_Integer,
                                  const Handle(Standard_Transient)&,
                                  const Interface_ShareTool&) const override
  {
    return Interface_Category::Number("Shape");
  }
  void OwnSharedCase(const Standard_Integer             theCN,
                     const Handle(IGESData_IGESEntity)& theEnt,
                     Interface_EntityIterator&          theIter) const override
  {
    TestTable::OwnShared(theCN, theEnt, theIter);
  }
  IGESData_DirChecker DirChecker(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt) const override
  {
    return TestTable::DirChecker(theCN, theEnt);
  }
  void OwnCheckCase(const Standard_Integer             theCN,
                    const Handle(IGESData_IGESEntity)& theEnt,
                    const Interface_ShareTool&         theShares,
                    Handle(Interface_Check)&           theCheck) const override
  {
    TestTable::OwnCheck(theCN, theEnt, theShares, theCheck);
  }
  void OwnCopyCase(const Standard_Integer             theCN,
                   const Handle(IGESData_IGESEntity)& theFrom,
                   const Handle(IGESData_IGESEntity)& theTo,
                   Interface_CopyTool&                theTC) const override
  {
    TestTable::OwnCopy(theCN, theFrom, theTo, theTC);
  }
  DEFINE_STANDARD_RTTI(IGESGeomTest_GeneralModule)
};
IMPLEMENT_STANDARD_RTTI(IGESGeomTest_GeneralModule, IGESData_GeneralModule)

DEFINE_STANDARD_HANDLE(IGESGeomTest_ReadWriteModule, IGESData_ReadWriteModule)
class IGESGeomTest_ReadWriteModule : public IGESData_ReadWriteModule
{
public:
  // The form number is ignored, so each form of a type gives the same case. Type 112 is found at
  // index 2 and gives case 3, the spline curve in TestTable.
  Standard_Integer CaseIGES(const Standard_Integer theType, const Standard_Integer) const override
  {
    for (Standard_Integer i = 0; i < TestTable::NbCases; ++i)
      if (THE_TYPES[i] == theType)
        return i + 1;
    // Zero tells the reader that this module does not know the type, which leaves it to the other
    // modules.
    return 0;
  }
  void ReadOwnParams(const Standard_Integer                 theCN,
                     const Handle(IGESData_IGESEntity)&     theEnt,
                     const Handle(IGESData_IGESReaderData)& theIR,
                     IGESData_ParamReader&                  thePR) const override
  {
    TestTable::ReadOwnParams(theCN, theEnt, theIR, thePR);
  }
  void WriteOwnParams(const Standard_Integer             theCN,
                      const Handle(IGESData_IGESEntity)& theEnt,
                      IGESData_IGESWriter&               theIW) const override
  {
    TestTable::WriteOwnParams(theCN, theEnt, theIW);
  }
  DEFINE_STANDARD_RTTI(IGESGeomTest_ReadWriteModule)
};
IMPLEMENT_STANDARD_RTTI(IGESGeomTest_ReadWriteModule, IGESData_ReadWriteModule)

DEFINE_STANDARD_HANDLE(IGESGeomTest_SpecificModule, IGESData_SpecificModule)
class IGESGeomTest_SpecificModule : public IGESData_SpecificModule
{
public:
  void OwnDump(const Standard_Integer             theCN,
               const Handle(IGESData_IGESEntity)& theEnt,
               const IGESData_IGESDumper&         theDumper,
               const Handle(Message_Messenger)&   theS,
               const Standard_Integer             theOwn) const override
  {
    TestTable::OwnDump(theCN, theEnt, theDumper, theS, theOwn);
  }
  Standard_Boolean OwnCorrect(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt) const override
  {
    return TestTable::OwnCorrect(theCN, theEnt);
  }
  DEFINE_STANDARD_RTTI(IGESGeomTest_SpecificModule)
};
IMPLEMENT_STANDARD_RTTI(IGESGeomTest_SpecificModule, IGESData_SpecificModule)

Handle(IGESData_Protocol) IGESGeomTest::TestProtocol()
{
  static Handle(IGESData_Protocol) THE_PROTOCOL;
  if (THE_PROTOCOL.IsNull())
  {
    // The protocol names IGESBasic as its resource, so that package is set up before the new
    // protocol is registered.
    IGESBasic::Init();
    THE_PROTOCOL = new IGESGeomTest_Protocol();
    Interface_GeneralLib::SetGlobal(new IGESGeomTest_GeneralModule(), THE_PROTOCOL);
    Interface_ReaderLib::SetGlobal(new IGESGeomTest_ReadWriteModule(), THE_PROTOCOL);
    // The reader and writer libraries keep separate lists, so the read-write module is registered
    // in both. It has no fields, so two instances behave alike.
    IGESData_WriterLib::SetGlobal(new IGESGeomTest_ReadWriteModule(), THE_PROTOCOL);
    IGESData_SpecificLib::SetGlobal(new IGESGeomTest_SpecificModule(), THE_PROTOCOL);
  }
  return THE_PROTOCOL;
}

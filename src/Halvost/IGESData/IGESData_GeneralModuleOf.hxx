// A general module whose new entities, shared entities, directory rules,
// checks and copies of own parameters are those of a case table (an
// IGESData_ToolTable instance).  A package's module derives from it and
// adds what its entities need beyond the table (categories, implied
// references, what to release on deletion).
#ifndef IGESData_GeneralModuleOf_HeaderFile
#define IGESData_GeneralModuleOf_HeaderFile

#include <IGESData_GeneralModule.hxx>

template <class TheTable>
class IGESData_GeneralModuleOf : public IGESData_GeneralModule
{
public:
  // False outside the cases of the table, theEnt then left alone.
  Standard_Boolean NewVoid(const Standard_Integer theCN, Handle(Standard_Transient)& theEnt) const override
  {
    return TheTable::NewVoid(theCN, theEnt);
  }

  void OwnSharedCase(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt,
                     Interface_EntityIterator& theIter) const override
  {
    TheTable::OwnShared(theCN, theEnt, theIter);
  }

  IGESData_DirChecker DirChecker(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt) const override
  {
    return TheTable::DirChecker(theCN, theEnt);
  }

  void OwnCheckCase(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEnt,
                    const Interface_ShareTool& theShares, Handle(Interface_Check)& theCheck) const override
  {
    TheTable::OwnCheck(theCN, theEnt, theShares, theCheck);
  }

  void OwnCopyCase(const Standard_Integer theCN, const Handle(IGESData_IGESEntity)& theEntFrom,
                   const Handle(IGESData_IGESEntity)& theEntTo, Interface_CopyTool& theTC) const override
  {
    TheTable::OwnCopy(theCN, theEntFrom, theEntTo, theTC);
  }
};

#endif

/*
 * Registers the test entity classes with the IGESData libraries, so that the general code for
 * reading, writing, copying and correcting can work on them. RdTest::Protocol() does this on its
 * first call: it runs IGESData::Init, then binds one protocol object to the modules defined here.
 * From then on a class or a directory type and form stands for a case number from 1 to 8, which
 * the library hands to the modules. typeOf, NewVoid and CaseIGES share that numbering, so a change
 * to one must be made in all three.
 */
#include "IGESData_Read_TestPackage.hxx"

#include <IGESData.hxx>
#include <IGESData_DirChecker.hxx>
#include <IGESData_IGESDumper.hxx>
#include <IGESData_IGESReaderData.hxx>
#include <IGESData_IGESWriter.hxx>
#include <IGESData_ParamReader.hxx>
#include <IGESData_SpecificLib.hxx>
#include <IGESData_WriterLib.hxx>
#include <Interface_CopyTool.hxx>
#include <Interface_GeneralLib.hxx>
#include <Interface_ReaderLib.hxx>

IMPLEMENT_STANDARD_RTTI(RdTestLineFont, IGESData_LineFontEntity)
IMPLEMENT_STANDARD_RTTI(RdTestColor, IGESData_ColorEntity)
IMPLEMENT_STANDARD_RTTI(RdTestLabelDisp, IGESData_LabelDisplayEntity)
IMPLEMENT_STANDARD_RTTI(RdTestLevels, IGESData_LevelListEntity)
IMPLEMENT_STANDARD_RTTI(RdTestView, IGESData_ViewKindEntity)
IMPLEMENT_STANDARD_RTTI(RdTestTransf, IGESData_TransfEntity)
IMPLEMENT_STANDARD_RTTI(RdTestCurve, IGESData_IGESEntity)
IMPLEMENT_STANDARD_RTTI(RdTestParent, IGESData_SingleParentEntity)
IMPLEMENT_STANDARD_RTTI(RdTestOrphan, IGESData_IGESEntity)
IMPLEMENT_STANDARD_RTTI(RdTestProtocol, IGESData_Protocol)

namespace
{
// Gives the type descriptor of a case number. Cases count from 1 and the array from 0, and the
// index is not checked, so the caller must stay within 1 to 8.
const Handle(Standard_Type)& typeOf(const Standard_Integer theCase)
{
  // The position in this array is the case number less one: RdTestLevels, third here, is case 3 in
  // NewVoid and in CaseIGES.
  static const Handle(Standard_Type) THE_TYPES[] = {
    STANDARD_TYPE(RdTestLineFont), STANDARD_TYPE(RdTestColor), STANDARD_TYPE(RdTestLevels),
    STANDARD_TYPE(RdTestView),     STANDARD_TYPE(RdTestTransf), STANDARD_TYPE(RdTestLabelDisp),
    STANDARD_TYPE(RdTestCurve),    STANDARD_TYPE(RdTestParent)};
  return THE_TYPES[theCase - 1];
}

class RdTestGeneral : public IGESData_GeneralModule
{
public:
  Standard_Boolean NewVoid(const Standard_Integer theCase, Handle(Standard_Transient)& theEnt) const override
  {
    switch (theCase)
    {
      case 1: theEnt = new RdTestLineFont(); break;
      case 2: theEnt = new RdTestColor(); break;
      case 3: theEnt = new RdTestLevels(); break;
      case 4: theEnt = new RdTestView(); break;
      case 5: theEnt = new RdTestTransf(); break;
      case 6: theEnt = new RdTestLabelDisp(); break;
      case 7: theEnt = new RdTestCurve(); break;
      case 8: theEnt = new RdTestParent(); break;
      // An unknown case clears the caller's handle, so an entity it held before cannot be taken
      // for a new one, and the result is false.
      default: theEnt.Nullify(); break;
    }
    return !theEnt.IsNull();
  }
  // Lists what an entity refers to, found by its class rather than by the case number. The general
  // library builds the graph of references from this list, so a reference kept in a new field has
  // to be added here too.
  void OwnSharedCase(const Standard_Integer,
                     const Handle(IGESData_IGESEntity)& theEnt,
                     Interface_EntityIterator&          theIter) const override
  {
    if (const Handle(RdTestCurve) aCurve = Handle(RdTestCurve)::DownCast(theEnt))
      for (const Handle(IGESData_IGESEntity)& aRef : aCurve->myRefs)
        theIter.GetOneItem(aRef);
    if (const Handle(RdTestParent) aParent = Handle(RdTestParent)::DownCast(theEnt))
    {
      theIter.GetOneItem(aParent->myParent);
      for (const Handle(IGESData_IGESEntity)& aChild : aParent->myChildren)
        theIter.GetOneItem(aChild);
    }
  }
  // A default checker holds no criteria on the directory part, so test entities may carry unusual
  // types, forms and statuses.
  IGESData_DirChecker DirChecker(const Standard_Integer, const Handle(IGESData_IGESEntity)&) const override
  {
    return IGESData_DirChecker();
  }
  void OwnCheckCase(const Standard_Integer,
                    const Handle(IGESData_IGESEntity)&,
                    const Interface_ShareTool&,
                    Handle(Interface_Check)&) const override
  {
  }
  // Copies the content of a curve; other classes leave at the null test below.
  void OwnCopyCase(const Standard_Integer,
                   const Handle(IGESData_IGESEntity)& theFrom,
                   const Handle(IGESData_IGESEntity)& theTo,
                   Interface_CopyTool&                theTC) const override
  {
    const Handle(RdTestCurve) aFrom = Handle(RdTestCurve)::DownCast(theFrom);
    const Handle(RdTestCurve) aTo   = Handle(RdTestCurve)::DownCast(theTo);
    if (aFrom.IsNull() || aTo.IsNull())
      return;
    // NewVoid creates curves of type 9001, so a curve given another number, such as 402, would
    // lose it in the copy without this line.
    aTo->SetType(aFrom->TypeNumber());
    // Transferred gives the copy of a referenced entity, so the new curve points to copies and not
    // back to the originals. The order of the references is kept.
    for (const Handle(IGESData_IGESEntity)& aRef : aFrom->myRefs)
      aTo->myRefs.push_back(Handle(IGESData_IGESEntity)::DownCast(theTC.Transferred(aRef)));
  }
};

class RdTestReadWrite : public IGESData_ReadWriteModule
{
public:
  // Maps a directory type and form to a case. The form counts where a type covers several kinds:
  // 402 form 5 is case 6, 402 form 9 is case 8, and 402 with another form is 0, not recognised. A
  // curve built in memory with type 102 or 404 has no case here, as 9001 is the one number read
  // back as a curve.
  Standard_Integer CaseIGES(const Standard_Integer theType, const Standard_Integer theForm) const override
  {
    switch (theType)
    {
      case 304: return 1;
      case 314: return 2;
      case 406: return theForm == 1 ? 3 : 0;
      case 410: return 4;
      case 124: return 5;
      case 402: return theForm == 5 ? 6 : (theForm == 9 ? 8 : 0);
      case 9001: return 7;
      default: return 0;
    }
  }
  // Reads the parameters that follow the type number, in the order in which WriteOwnParams sends
  // them; the two must change together.
  void ReadOwnParams(const Standard_Integer,
                     const Handle(IGESData_IGESEntity)&     theEnt,
                     const Handle(IGESData_IGESReaderData)& theData,
                     IGESData_ParamReader&                  thePR) const override
  {
    if (const Handle(RdTestTransf) aTransf = Handle(RdTestTransf)::DownCast(theEnt))
    {
      gp_XYZ aT;
      // One item of three terms: the three reals are taken together as the translation.
      thePR.ReadXYZ(thePR.CurrentList(1, 3), "translation", aT);
      aTransf->myT = aT;
      return;
    }
    if (const Handle(RdTestCurve) aCurve = Handle(RdTestCurve)::DownCast(theEnt))
    {
      Standard_Integer aNb = 0;
      // The count has to be read first, since it fixes how many parameters the list below covers.
      // Zero, a negative count or a failed read leaves the curve without references.
      if (!thePR.ReadInteger(thePR.Current(), "count", aNb) || aNb <= 0)
        return;
      Handle(IGESData_HArray1OfIGESEntity) aRefs;
      if (thePR.ReadEnts(theData, thePR.CurrentList(aNb), "references", aRefs) && !aRefs.IsNull())
        for (Standard_Integer i = aRefs->Lower(); i <= aRefs->Upper(); ++i)
          aCurve->myRefs.push_back(aRefs->Value(i));
      return;
    }
    if (const Handle(RdTestParent) aParent = Handle(RdTestParent)::DownCast(theEnt))
    {
      // The parent stands before the count of children, so it is read first; the children then
      // follow the pattern of the curve's references.
      thePR.ReadEntity(theData, thePR.Current(), "parent", aParent->myParent);
      Standard_Integer aNb = 0;
      if (!thePR.ReadInteger(thePR.Current(), "count", aNb) || aNb <= 0)
        return;
      Handle(IGESData_HArray1OfIGESEntity) aRefs;
      if (thePR.ReadEnts(theData, thePR.CurrentList(aNb), "children", aRefs) && !aRefs.IsNull())
        for (Standard_Integer i = aRefs->Lower(); i <= aRefs->Upper(); ++i)
          aParent->myChildren.push_back(aRefs->Value(i));
    }
  }
  // Sends the own parameters; the writer adds the type number before them and the delimiters. A
  // curve with one reference, to the first entity of the model, gives "9001,1,1;".
  void WriteOwnParams(const Standard_Integer,
                      const Handle(IGESData_IGESEntity)& theEnt,
                      IGESData_IGESWriter&               theIW) const override
  {
    if (const Handle(RdTestTransf) aTransf = Handle(RdTestTransf)::DownCast(theEnt))
      theIW.Send(aTransf->myT);
    if (const Handle(RdTestCurve) aCurve = Handle(RdTestCurve)::DownCast(theEnt))
    {
      // The count is sent even when it is 0, because ReadOwnParams expects it.
      theIW.Send(static_cast<Standard_Integer>(aCurve->myRefs.size()));
      for (const Handle(IGESData_IGESEntity)& aRef : aCurve->myRefs)
        theIW.Send(aRef);
    }
    if (const Handle(RdTestParent) aParent = Handle(RdTestParent)::DownCast(theEnt))
    {
      theIW.Send(aParent->myParent);
      theIW.Send(static_cast<Standard_Integer>(aParent->myChildren.size()));
      for (const Handle(IGESData_IGESEntity)& aChild : aParent->myChildren)
        theIW.Send(aChild);
    }
  }
};

class RdTestSpecific : public IGESData_SpecificModule
{
public:
  void OwnDump(const Standard_Integer             theCase,
               const Handle(IGESData_IGESEntity)&,
               const IGESData_IGESDumper&,
               const Handle(Message_Messenger)& theMessenger,
               const Standard_Integer           theOwn) const override
  {
    theMessenger << "RdTest case " << theCase << " level " << theOwn << Message_EndLine;
  }
  // A curve loses its null references.
  Standard_Boolean OwnCorrect(const Standard_Integer, const Handle(IGESData_IGESEntity)& theEnt) const override
  {
    const Handle(RdTestCurve) aCurve = Handle(RdTestCurve)::DownCast(theEnt);
    if (aCurve.IsNull())
      return Standard_False;
    // The size is kept before the list is replaced, as the result tells whether something was
    // removed: {entity, null} goes from 2 to 1 and gives true, and a second call on the same curve
    // gives false.
    const std::size_t aBefore = aCurve->myRefs.size();
    std::vector<Handle(IGESData_IGESEntity)> aKept;
    for (const Handle(IGESData_IGESEntity)& aRef : aCurve->myRefs)
      if (!aRef.IsNull())
        aKept.push_back(aRef);
    aCurve->myRefs = aKept;
    return aKept.size() != aBefore;
  }
};
} // namespace

Standard_Integer RdTestProtocol::NbResources() const
{
  return 1;
}

// The number is ignored, since NbResources announces a single resource.
Handle(Interface_Protocol) RdTestProtocol::Resource(const Standard_Integer) const
{
  return IGESData::Protocol();
}

// Compares exact types, so a class derived from a listed one would not match. RdTestOrphan is left
// out of the table and gets 0, which is how the tests obtain an entity that no module handles.
Standard_Integer RdTestProtocol::TypeNumber(const Handle(Standard_Type)& theType) const
{
  for (Standard_Integer i = 1; i <= 8; ++i)
    if (theType == typeOf(i))
      return i;
  return 0;
}

const Handle(RdTestProtocol)& RdTest::Protocol()
{
  // A local static is initialised once, so repeated calls return the same protocol and the modules
  // are registered a single time. IGESData::Init runs before the package is added, because
  // Resource() relies on the IGESData protocol.
  static const Handle(RdTestProtocol) THE_PROTOCOL = []() {
    IGESData::Init();
    Handle(RdTestProtocol) aProtocol = new RdTestProtocol();
    Interface_GeneralLib::SetGlobal(new RdTestGeneral(), aProtocol);
    Interface_ReaderLib::SetGlobal(new RdTestReadWrite(), aProtocol);
    IGESData_WriterLib::SetGlobal(new RdTestReadWrite(), aProtocol);
    IGESData_SpecificLib::SetGlobal(new RdTestSpecific(), aProtocol);
    return aProtocol;
  }();
  return THE_PROTOCOL;
}

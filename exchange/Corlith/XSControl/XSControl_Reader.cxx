/*
 * Reads a file through a work session, finds the root entities of its model and gathers the shapes
 * they translate to. The list of roots, its computed flag and the list of shapes all belong to the
 * current model, so SetWS and ReadFile reset them together. The usual order is a norm or session,
 * then ReadFile, then a transfer, then Shape or OneShape. Steps that may run out of memory go
 * through a guard whose second function turns the failure into a plain return value.
 */
#include <XSControl_Reader.hxx>

#include <Interface_ShareFlags.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_AllocationFailure.hxx>
#include <Standard_OutOfMemory.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>

XSControl_Reader::XSControl_Reader() : myRoots(new TColStd_HSequenceOfTransient()) {}

XSControl_Reader::XSControl_Reader(const Standard_CString theNorm) : XSControl_Reader()
{
  SetNorm(theNorm);
}

XSControl_Reader::XSControl_Reader(const Handle(XSControl_WorkSession)& theWS, const Standard_Boolean theScratch)
    : XSControl_Reader()
{
  SetWS(theWS, theScratch);
}

XSControl_Reader::~XSControl_Reader() = default;

// Creates a session when there is none; an existing one is kept and only its norm is selected.
Standard_Boolean XSControl_Reader::SetNorm(const Standard_CString theNorm)
{
  if (myWS.IsNull())
    SetWS(new XSControl_WorkSession());
  return myWS->SelectNorm(theNorm);
}

// Roots and shapes found with the former session are dropped. With theScratch false the session
// keeps the model it already holds, which can then be translated without ReadFile. A null session
// is accepted: reading then returns an error and there are no roots.
void XSControl_Reader::SetWS(const Handle(XSControl_WorkSession)& theWS, const Standard_Boolean theScratch)
{
  myWS = theWS;
  myRoots->Clear();
  myRootsComputed = Standard_False;
  myShapes.clear();
  if (theScratch && !myWS.IsNull())
    myWS->SetModel(nullptr);
}

IFSelect_ReturnStatus XSControl_Reader::ReadFile(const Standard_CString theFileName)
{
  if (myWS.IsNull())
    return IFSelect_RetError;
  // The old results go before the reading starts, so a failed read cannot leave shapes of an
  // earlier file behind.
  myRoots->Clear();
  myRootsComputed = Standard_False;
  myShapes.clear();
  return Standard_AllocationFailure::Guard(
    [&] {
      const IFSelect_ReturnStatus aStatus = myWS->ReadFile(theFileName);
      // A reading that failed leaves nothing to translate: the model of an
      // earlier file must not be taken for this one's.
      if (aStatus != IFSelect_RetDone)
        myWS->SetModel(nullptr);
      return aStatus;
    },
    [&] {
      myWS->SetModel(nullptr);
      // The text is built in a fixed buffer on the stack, as memory has just run out.
      char aText[96];
      Standard_AllocationFailure::Text(aText, sizeof(aText));
      // Sending the message may itself need memory; an exception here is swallowed so that the
      // caller still gets the fail status.
      try
      {
        Message::DefaultMessenger() << "Error when reading file : " << (theFileName != nullptr ? theFileName : "")
                                    << " : " << aText << Message_EndLine;
      }
      catch (...)
      {
      }
      return IFSelect_RetFail;
    });
}

Handle(Interface_InterfaceModel) XSControl_Reader::Model() const
{
  return myWS.IsNull() ? Handle(Interface_InterfaceModel)() : myWS->Model();
}

// A root is an entity that no other entity refers to and that the transfer reader recognises. If
// entity 1 refers to 2 and 3, and 4 stands alone but is not recognised, only 1 can be a root. The
// list is computed once and kept in model order.
Standard_Integer XSControl_Reader::NbRootsForTransfer()
{
  if (myRootsComputed)
    return myRoots->Length();
  myRootsComputed                              = Standard_True;
  const Handle(Interface_InterfaceModel) aModel = Model();
  // Model() is also null without a session, so this test covers the uses of myWS below.
  if (aModel.IsNull())
    return 0;
  return Standard_AllocationFailure::Guard(
    [&] {
      const Handle(XSControl_TransferReader) aReader = myWS->TransferReader();
      const Interface_ShareFlags aFlags = myWS->Protocol().IsNull() ? Interface_ShareFlags(aModel)
                                                                    : Interface_ShareFlags(aModel, myWS->Protocol());
      for (Standard_Integer aNum = 1; aNum <= aModel->NbEntities(); ++aNum)
      {
        const Handle(Standard_Transient)& anEnt = aModel->Value(aNum);
        if (!aFlags.IsShared(anEnt) && aReader->Recognize(anEnt))
          myRoots->Append(anEnt);
      }
      return myRoots->Length();
    },
    [&] { return rootsOutOfMemory(); });
}

// A partly filled list is discarded and the flag lowered, so the next call computes the roots
// again instead of returning a short count. Being noexcept, it must let no exception out of the
// messenger.
Standard_Integer XSControl_Reader::rootsOutOfMemory() noexcept
{
  myRoots->Clear();
  myRootsComputed = Standard_False;
  char aText[96];
  Standard_AllocationFailure::Text(aText, sizeof(aText));
  try
  {
    Message::DefaultMessenger() << "Roots not computed : " << aText << Message_EndLine;
  }
  catch (...)
  {
  }
  return 0;
}

// Computes the roots if needed. An out-of-range number gives null, which TransferEntity turns into
// false, so TransferOneRoot needs no check of its own.
Handle(Standard_Transient) XSControl_Reader::RootForTransfer(const Standard_Integer theNum)
{
  if (theNum < 1 || theNum > NbRootsForTransfer())
    return nullptr;
  return myRoots->Value(theNum);
}

// Each success appends one shape, so shapes from successive calls add up until the next ReadFile
// or SetWS.
Standard_Boolean XSControl_Reader::TransferEntity(const Handle(Standard_Transient)& theEnt)
{
  if (myWS.IsNull() || theEnt.IsNull())
    return Standard_False;
  const Handle(XSControl_TransferReader) aReader = myWS->TransferReader();
  return Standard_AllocationFailure::Guard(
    [&] {
      if (aReader->TransferOne(theEnt) == 0)
        return Standard_False;
      // A translation can succeed without giving a shape; it then counts as false and nothing is
      // appended.
      const TopoDS_Shape aShape = aReader->ShapeResult(theEnt);
      if (aShape.IsNull())
        return Standard_False;
      myShapes.push_back(aShape);
      return Standard_True;
    },
    [&] {
      // Out of the translation itself (which records its own failures): the
      // entity gets the fail.
      aReader->TransientProcess()->AddOutOfMemoryFail(theEnt);
      return Standard_False;
    });
}

Standard_Boolean XSControl_Reader::TransferOneRoot(const Standard_Integer theNum)
{
  return TransferEntity(RootForTransfer(theNum));
}

// Returns how many roots gave a shape; a root that fails does not stop the others. With three
// roots of which the second fails, the result is 2, and the third root's shape directly follows
// the first's.
Standard_Integer XSControl_Reader::TransferRoots()
{
  Standard_Integer       aNb    = 0;
  const Standard_Integer aRoots = NbRootsForTransfer();
  // Room for the fail of every root, taken while memory is at hand: a root
  // that runs out of memory says so even when the roots before it leave no
  // memory for its fail (no room at all: the roots go on without it).
  if (!myWS.IsNull())
  {
    const Handle(Transfer_TransientProcess) aProcess = myWS->TransferReader()->TransientProcess();
    Standard_AllocationFailure::Guard(
      [&] {
        for (Standard_Integer i = 1; i <= aRoots; ++i)
          aProcess->ReserveFail(myRoots->Value(i));
        return 0;
      },
      [] { return 0; });
  }
  for (Standard_Integer i = 1; i <= aRoots; ++i)
    aNb += TransferOneRoot(i) ? 1 : 0;
  return aNb;
}

TopoDS_Shape XSControl_Reader::Shape(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbShapes())
    throw Standard_OutOfRange("XSControl_Reader::Shape");
  return myShapes[theNum - 1];
}

// The kind of result depends on the count: a null shape for none, the shape itself for one, and a
// new compound holding them in transfer order for two or more.
TopoDS_Shape XSControl_Reader::OneShape() const
{
  if (myShapes.empty())
    return TopoDS_Shape();
  if (myShapes.size() == 1)
    return myShapes.front();
  TopoDS_Compound aCompound;
  TopoDS_Builder  aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const TopoDS_Shape& aShape : myShapes)
    aBuilder.Add(aCompound, aShape);
  return aCompound;
}

"""Makes the files whose inputs changed, in parallel, and removes those that have no source any more."""
import hashlib
import json
import os
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from . import PackError


@dataclass
class Job:
    output: str  # under the output folder
    source: Path  # named when the job fails
    inputs: object  # everything that the result depends on; compared by its repr
    make: Callable[[], bytes]


def fingerprint(job):
    """Covers the code of the module that makes the file, too."""
    code = Path(job.make.__code__.co_filename).read_bytes()
    return hashlib.sha256(code + repr((job.output, job.inputs)).encode()).hexdigest()


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)


def produce(job, key):
    """BRISCOLA_PACK_CACHE may name a folder through which several build folders share their results."""
    shared = Path(os.environ["BRISCOLA_PACK_CACHE"], key) if "BRISCOLA_PACK_CACHE" in os.environ else None
    if shared and shared.exists():
        return shared.read_bytes()
    try:
        data = job.make()
    except Exception as error:
        raise PackError(job.source, f"{job.output}: {error}") from error
    if shared:
        write(shared, data)
    return data


def run(jobs, out):
    record = out / "packed.json"
    before = json.loads(record.read_text()) if record.exists() else {}
    keys = {}
    for job in jobs:
        if job.output in keys:
            raise PackError(job.source, f"{job.output} is made twice")
        keys[job.output] = fingerprint(job)

    stale = [job for job in jobs if before.get(job.output) != keys[job.output] or not (out / job.output).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(lambda job: produce(job, keys[job.output]), stale))
    for job, data in zip(stale, results):
        write(out / job.output, data)
    for output in before.keys() - keys.keys():
        (out / output).unlink(missing_ok=True)
    write(record, json.dumps(keys).encode())
